// The messages of the limited-time activities. The server decides everything; the client keeps two lists of records.
#pragma once

// The "type" of an ACTIVITYREC reply.
enum class ActivityReply { Pay = 1, Goods, Exchange, EquipExchange };

void AddActivityHandlers();
