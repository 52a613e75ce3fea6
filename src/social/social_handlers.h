// Lists the message handlers of mail, chat, friends and profiles.
#pragma once

void AddSocialHandlers();
