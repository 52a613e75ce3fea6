"""The daily tasks and the achievements: their tables, and the text of each goal."""

import json

import items
from phrase import Phrase, tsv

FIRST_TASK_TEXT, FIRST_STEP_TEXT = 25100, 25200
STEPS_PER_GROUP = 20

# The forms that tasks lead to.
PUB, FRIENDS, GOLD_PURCHASE, MARKET, HEROES, STAGES, SUMMON, FORGE, ARENA, WHEEL = 3, 4, 5, 11, 16, 18, 19, 21, 45, 66

# id: count, form, (item, amount, more per level), text. A server counts by the id; the client knows 12.
TASKS = {
    1: (2, GOLD_PURCHASE, (items.DIAMOND, 10, 0),
        Phrase("Buy gold {0} times", "购买金币{0}次", "購買金幣{0}次", "Mua vàng {0} lần")),
    2: (3, FRIENDS, (items.GOLD, 5000, 250),
        Phrase("Send {0} hearts to friends", "向好友赠送{0}颗爱心", "向好友贈送{0}顆愛心", "Tặng {0} tim cho bạn bè")),
    3: (2, PUB, (items.TASK_SCROLL, 1, 0),
        Phrase("Start {0} pub tasks", "开始{0}个酒馆任务", "開始{0}個酒館任務", "Bắt đầu {0} nhiệm vụ quán rượu")),
    4: (2, SUMMON, (items.BASIC_SCROLL, 1, 0),
        Phrase("Summon heroes {0} times", "召唤英雄{0}次", "召喚英雄{0}次", "Triệu hồi anh hùng {0} lần")),
    5: (2, WHEEL, (items.WHEEL_COIN, 1, 0),
        Phrase("Spin the lucky wheel {0} times", "转动幸运转盘{0}次", "轉動幸運轉盤{0}次",
               "Quay vòng may mắn {0} lần")),
    6: (3, FORGE, (items.GOLD, 8000, 400),
        Phrase("Forge equipment {0} times", "锻造装备{0}次", "鍛造裝備{0}次", "Rèn trang bị {0} lần")),
    7: (3, ARENA, (items.ARENA_TICKET, 2, 0),
        Phrase("Fight {0} arena battles", "参加{0}场竞技场战斗", "參加{0}場競技場戰鬥", "Đánh {0} trận đấu trường")),
    8: (3, STAGES, (items.EXP_STONE, 1000, 100),
        Phrase("Collect idle rewards {0} times", "领取挂机收益{0}次", "領取掛機收益{0}次",
               "Nhận thưởng treo máy {0} lần")),
    9: (3, HEROES, (items.GRADE_STONE, 20, 1),
        Phrase("Level up heroes {0} times", "升级英雄{0}次", "升級英雄{0}次", "Nâng cấp anh hùng {0} lần")),
    10: (2, MARKET, (items.MAGIC_DUST, 20, 1),
         Phrase("Make {0} purchases in shops", "在商店购买{0}次", "在商店購買{0}次", "Mua {0} lần ở cửa hàng")),
    12: (10, 0, (items.DIAMOND, 100, 0),
         Phrase("Complete all daily tasks", "完成全部每日任务", "完成全部每日任務", "Hoàn thành mọi nhiệm vụ ngày")),
}

# kind: targets, second reward of the first step, text. A server measures by the kind; the client knows 2, 12 and 18.
GROUPS = {
    1: ((5, 10, 20, 40, 60, 80, 100, 120), (items.GOLD, 20000),
        Phrase("Reach level {0}", "等级达到{0}级", "等級達到{0}級", "Đạt cấp {0}")),
    2: (range(1, 14), (items.HEROIC_SCROLL, 1), Phrase("Reach VIP {0}", "达到VIP {0}", "達到VIP {0}", "Đạt VIP {0}")),
    3: ((5, 20, 50, 100, 300), (items.BASIC_SCROLL, 2),
        Phrase("Recruit {0} heroes", "获得{0}名英雄", "獲得{0}名英雄", "Chiêu mộ {0} anh hùng")),
    4: ((3, 10, 30, 60, 100), (items.EXP_STONE, 5000),
        Phrase("Win {0} campaign battles", "赢得{0}场战役", "贏得{0}場戰役", "Thắng {0} trận chiến dịch")),
    5: ((5, 20, 50, 200), (items.ARENA_TICKET, 3),
        Phrase("Win {0} arena battles", "赢得{0}场竞技场战斗", "贏得{0}場競技場戰鬥", "Thắng {0} trận đấu trường")),
    6: ((5, 15, 30, 60), (items.GRADE_STONE, 100),
        Phrase("Win {0} tower battles", "赢得{0}场高塔战斗", "贏得{0}場高塔戰鬥", "Thắng {0} trận trong tháp")),
    7: ((2, 5, 10), (items.HEART, 10),
        Phrase("Make {0} friends", "结交{0}位好友", "結交{0}位好友", "Kết bạn với {0} người")),
    12: ((4, 5, 6, 10), (items.PROPHET_ORB, 1),
         Phrase("Own a {0}-star hero", "拥有一名{0}星英雄", "擁有一名{0}星英雄", "Sở hữu anh hùng {0} sao")),
    18: ((300, 3000, 10000, 30000), (items.ROYAL_WHEEL_COIN, 1),
         Phrase("Buy {0} diamonds", "累计充值{0}钻石", "累計儲值{0}鑽石", "Nạp {0} kim cương")),
}
DIAMONDS_PER_STEP = 20


def daily_tasks():
    """Each row with its text."""
    for task_id, (count, form, (item, amount, more), text) in TASKS.items():
        row = {"ID": task_id, "Explain": FIRST_TASK_TEXT + task_id, "NeedNum": count, "FunctionId": form,
               "ItemId": item, "Num": amount, "Up": more}
        yield row, (row["Explain"], text.format(count))


def achievements():
    """Each step with its text. The rewards grow with the step."""
    for kind, (targets, (item, amount), text) in GROUPS.items():
        for stage, target in enumerate(targets, 1):
            step_id = kind * STEPS_PER_GROUP + stage
            row = {"ID": step_id, "GroupId": kind, "Type": kind, "Stage": stage, "IsStart": int(stage == 1),
                   "NextId": step_id + 1 if stage < len(targets) else 0, "Describe": FIRST_STEP_TEXT + step_id,
                   "Number": target, "ItemId1": items.DIAMOND, "Number1": DIAMONDS_PER_STEP * stage,
                   "ItemId2": item, "Number2": amount * stage}
            yield row, (row["Describe"], text.format(target))


def generate(out):
    """Writes both tables and their texts."""
    for name, entries in (("DailyTask", daily_tasks()), ("Achievement", achievements())):
        rows, texts = zip(*entries)
        out(f"tables/{name}.json", json.dumps(rows))
        out(f"texts/{name}.tsv", tsv(texts))
