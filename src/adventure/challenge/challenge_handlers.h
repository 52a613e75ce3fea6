// The activity challenge's messages: the attempts, a fight, a purchase and the skip switch.
#pragma once

void AddChallengeHandlers();
