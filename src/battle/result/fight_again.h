// Repeats the request that started the last fight of a kind. The fight mode's own handler takes the reply.
#pragma once

namespace FightAgain {

void Instance();
void Tower();
void Friend();
void FriendBoss();
void Challenge();

}  // namespace FightAgain
