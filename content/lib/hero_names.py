"""What heroes, monsters and camps are called, and what is told of each hero."""

import roster
from phrase import Phrase

CAMPS = {
    roster.HUMAN: Phrase("Human", "人类", "人類", "Nhân Loại"),
    roster.UNDEAD: Phrase("Undead", "不死", "不死", "Bất Tử"),
    roster.MACHINE: Phrase("Machine", "机械", "機械", "Cơ Giới"),
    roster.BEAST: Phrase("Beast", "野兽", "野獸", "Dã Thú"),
    roster.ANGEL: Phrase("Angel", "天使", "天使", "Thiên Thần"),
    roster.DEMON: Phrase("Demon", "恶魔", "惡魔", "Ác Ma"),
}

# The English names are the roster's.
_TRANSLATIONS = {
    "aldric": ("奥德里克爵士", "奧德里克爵士", "Hiệp Sĩ Aldric"),
    "wren": ("疾弓芮恩", "疾弓芮恩", "Wren Cung Nhanh"),
    "rowan": ("罗文队长", "羅文隊長", "Đội Trưởng Rowan"),
    "orrin": ("智者奥林", "智者奧林", "Hiền Giả Orrin"),
    "morgrim": ("灰烬守卫", "灰燼守衛", "Hộ Vệ Tro Tàn"),
    "vesper": ("空魂维斯珀", "空魂維斯珀", "Vesper Hư Không"),
    "sable": ("塞布尔伯爵", "塞布爾伯爵", "Bá Tước Sable"),
    "nyx": ("霜巫妖妮克丝", "霜巫妖妮克絲", "Vu Yêu Băng Nyx"),
    "bulwark": ("壁垒九号", "壁壘九號", "Thành Lũy IX"),
    "sprocket": ("小链轮", "小鏈輪", "Bánh Răng"),
    "volt": ("伏特之刃", "伏特之刃", "Lưỡi Điện"),
    "dynamo": ("发电机博士", "發電機博士", "Tiến Sĩ Dynamo"),
    "bruno": ("铁角布鲁诺", "鐵角布魯諾", "Bruno Sừng Sắt"),
    "fenna": ("红尾芬娜", "紅尾芬娜", "Fenna Đuôi Đỏ"),
    "kiba": ("月牙奇巴", "月牙奇巴", "Kiba Nanh Trăng"),
    "hoot": ("咕咕长老", "咕咕長老", "Trưởng Lão Cú"),
    "aurelia": ("晨盾奥蕾莉亚", "晨盾奧蕾莉亞", "Aurelia Khiên Sáng"),
    "cael": ("星矢凯尔", "星矢凱爾", "Cael Tên Sao"),
    "seraph": ("炽天使卢门", "熾天使盧門", "Thiên Sứ Lumen"),
    "elowen": ("圣女艾洛温", "聖女艾洛溫", "Thánh Nữ Elowen"),
    "gorath": ("蛮魔戈拉斯", "蠻魔戈拉斯", "Gorath Hung Bạo"),
    "zix": ("烬翼齐克斯", "燼翼齊克斯", "Zix Cánh Lửa"),
    "kain": ("狱刃凯恩", "獄刃凱恩", "Kain Ngục Kiếm"),
    "lilith": ("夜歌莉莉丝", "夜歌莉莉絲", "Lilith Dạ Khúc"),
    "slime": ("沼泽史莱姆", "沼澤史萊姆", "Slime Đầm Lầy"),
    "goblin": ("哥布林强盗", "哥布林強盜", "Yêu Tinh Cướp"),
    "shroom": ("孢子怪", "孢子怪", "Nấm Bào Tử"),
    "skeleton": ("咔哒骷髅", "喀噠骷髏", "Xương Lách Cách"),
    "wisp": ("墓地幽魂", "墓地幽魂", "Ma Trơi"),
    "drone": ("废铁浮游机", "廢鐵浮游機", "Máy Bay Phế Liệu"),
    "bat": ("煤渣蝙蝠", "煤渣蝙蝠", "Dơi Than"),
    "bandit": ("拦路劫匪", "攔路劫匪", "Cướp Đường"),
    "golem": ("远古巨像", "遠古巨像", "Cự Tượng Cổ Đại"),
    "dragon": ("烬王维拉克斯", "燼王維拉克斯", "Chúa Lửa Vyrax"),
    "reaper": ("苍白之王", "蒼白之王", "Vua Nhợt Nhạt"),
}
NAMES = {key: Phrase(roster.BY_KEY[key].name, *names) for key, names in _TRANSLATIONS.items()}

_HEROES_OF = {
    roster.HUMAN: Phrase("{0} swore to keep the city's lanterns lit.", "{0}立誓守护城中灯火。", "{0}立誓守護城中燈火。",
                         "{0} thề giữ cho đèn trong thành luôn sáng."),
    roster.UNDEAD: Phrase("{0} followed a lantern back from the grave.", "{0}循着灯火自墓中归来。",
                          "{0}循著燈火自墓中歸來。",
                          "{0} theo ánh đèn trở về từ nấm mồ."),
    roster.MACHINE: Phrase("{0} runs on a spark of the first lantern.", "{0}靠初灯的一点火花运转。",
                           "{0}靠初燈的一點火花運轉。",
                           "{0} vận hành nhờ tia lửa của ngọn đèn đầu tiên."),
    roster.BEAST: Phrase("{0} left the wildwood when the dusk would not end.", "暮色不散，{0}走出了荒林。",
                         "暮色不散，{0}走出了荒林。", "{0} rời rừng hoang khi hoàng hôn không chịu tắt."),
    roster.ANGEL: Phrase("{0} came down to bring back the morning.", "{0}为唤回黎明而降临。", "{0}為喚回黎明而降臨。",
                         "{0} giáng trần để mang bình minh trở lại."),
    roster.DEMON: Phrase("{0} will suffer no darkness but their own.", "{0}容不下别人的黑暗。", "{0}容不下別人的黑暗。",
                         "{0} không dung thứ bóng tối của kẻ khác."),
}
_MONSTER = Phrase("{0} prowls where no lantern shines.", "{0}在灯火照不到的地方游荡。", "{0}在燈火照不到的地方遊蕩。",
                  "{0} rình rập nơi không có ánh đèn.")


def story(figure):
    """One sentence about a hero or monster."""
    return (_HEROES_OF[figure.camp] if figure.kind == "hero" else _MONSTER).format(NAMES[figure.key])
