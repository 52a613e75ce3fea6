"""The monsters, bosses, pets and merchants."""

import bodies as b
import colours as c
import heads as h
import weapons as w
from heads import BOXY, ROUND
from shapes import ball, block, cone, dome, gem, join, lathe, oval, plate, ring, star, tube

BOSS_SIZE, PET_SIZE = 1.55, .85


def slime():
    jelly = "#6fd66a"
    puddle = lathe(jelly, (.5, -.42), (.56, -.36), (.5, -.27), (.38, -.2)).scale(1, 1, .8).at(z=-.04)
    shine = ROUND.paint("#d8ffc4", oval(.08, .045, -.2, .25))
    head = ROUND.solid(jelly) + puddle + shine + h.eyes(size=1.15) + h.smile() + h.sprig(c.FOREST).at(y=.4)
    return b.critter(head, height=.42, size=1.25)


def goblin():
    skin = "#8fbf4a"
    head = ROUND.solid(skin) + h.wild_eyes(c.LIGHT) + h.grin(.16) + h.pointed_ears(skin, .46)
    head += tube(skin, (0, -.08, .38, .07), (0, -.13, .58, 0)) + dome(c.LEATHER, .48, 62).turn(-14).scale(1, .95, .95)
    head += cone(c.STEEL, .07, .2).at(0, .43, -.06) + ring(c.GOLD, .06, .018).turn(90).at(.6, -.14)
    clothes = b.tunic(c.WOOD, skin, skin)
    return b.person("slash", head, clothes, right=w.sabre(c.STEEL, c.IRON, .65), size=.82)


def shroom():
    spot = ball(c.WHITE, .12, .03, .12).plain().at(y=.68)
    cap = dome(c.CRIMSON, .68) + spot.turn(62).around(6) + spot.turn(28, 30).around(3)
    head = h.face(c.BONE) + cap.scale(1, .72, 1).turn(-14).at(0, .2, -.03)
    return b.critter(head, b.paws(c.BONE), size=1.15)


def skeleton():
    crack = ROUND.line(c.INK, .012, (.1, .37), (.16, .27), (.1, .22), (.15, .15))
    clothes = b.ribs(c.BONE) + b.arms(c.BONE, c.BONE, b.SLIM, .05) + b.legs(c.BONE, c.BONE, b.SLIM)
    return b.person("shoot", h.bare_skull(c.FIRE) + crack, clothes, b.SLIM, left=w.bow(c.WOOD, c.IRON), size=.88)


def wisp():
    mist = "#bfeaf5"
    trail = tube(mist, (0, .36, -.04, .37), (0, .05, -.18, .22), (0, -.06, -.46, .1), (0, .08, -.68, 0)).on("tail")
    flame = tube(c.SPARK, (0, .34, 0, .15), (.04, .54, -.04, .12), (-.05, .78, -.1, 0)).glowing()
    hollows = ROUND.paint(c.INK, oval(.08, .115, .17, 0)).pair() + ROUND.paint(c.INK, oval(.06, .075, 0, -.21))
    pupils = ROUND.paint(c.SPARK, oval(.03, .04, .165, -.01), 3).glowing().pair()
    hands = ball(mist, .09, .16, .09).at(.44, .28, .1).on("left_arm").pair()
    return b.critter(ROUND.solid(mist) + hollows + pupils + flame, trail + hands, hover=.5, size=1.1)


def drone():
    rotor = tube(c.IRON, (0, .36, 0, .04), (0, .58, 0, .04)) + ball(c.BRASS, .44, .025, .09).at(y=.58)
    head = ROUND.solid(c.IRON) + dome(c.COPPER, .49, 65).turn(-20).scale(1, .92, .95) + rotor + h.bolts(c.BRASS)
    claws = tube(c.BRASS, (.44, .4, .05, .05), (.5, .15, .08, .06), (.4, -.02, .2, 0)).on("left_arm").pair()
    return b.critter(head + h.lens(c.COAL, "#ff5566", .19, y=-.04), claws, hover=.55)


def bat():
    fur = "#7a4a9e"
    head = ROUND.solid(fur) + h.wild_eyes(c.FIRE) + h.grin() + h.tall_ears(fur, c.BLUSH, .46)
    feet = cone(c.COAL, .06, .16).turn(180).at(.15, .1).on("left_leg").pair()
    return b.critter(head, b.bat_wings(c.CRIMSON, c.COAL, 1, (.32, .4, -.1)) + feet, hover=.6, size=.95)


def bandit():
    mask = dome(c.CRIMSON, .48, 76).turn(172).scale(1, .92, .96) + cone(c.CRIMSON, .17, .26).turn(165).at(0, -.3, .27)
    head = ROUND.solid(c.TAN) + (h.eyes() + h.brows(frown=.07, width=.03)).turn(-7) + mask + h.hood(c.LEATHER)
    clothes = b.tunic(c.WOOD, c.COAL, c.TAN, girth=b.BROAD) + b.pauldrons(c.IRON)
    shield = w.round_shield(c.WOOD, c.IRON)
    return b.person("smash", head, clothes, b.BROAD, right=w.club(c.WOOD), left=shield, size=.95)


def golem():
    rock, dark, girth = "#9a9bb0", "#6f7090", 1.75
    gaze = BOXY.paint(c.INK, oval(.11, .075, .18, -.01)) + BOXY.paint(c.SPARK, oval(.07, .045, .18, -.01), 3).glowing()
    brow = block(dark, .42, .08, .16).at(0, .14, .28) + block(dark, .34, .12, .24).at(0, -.28, .18)
    moss = dome(c.FOREST, .42, 70).scale(1, .6, .9).at(0, .2, -.02) + h.sprig(c.LEAF).at(.1, .44)
    head = (BOXY.solid(rock) + gaze.pair() + brow + moss).scale(.85).at(0, -.07, .08)
    trunk = ball(rock, .5, .38, .38).faceted().at(y=.7) + gem(c.SPARK, .12, .16).at(0, .68, .36)
    boulder = ball(dark, .26).faceted() + gem(c.SPARK, .09, .24).turn(roll=-25).at(.08, .26)
    clothes = (trunk + boulder.at(.54, .95).pair()).on("chest") + b.legs(dark, rock, girth)
    fist = block(rock, .24, .24, .24, 3).faceted().at(.56, .4, .04).on("left_arm").pair()
    return b.person("smash", head, clothes + b.arms(dark, dark, girth, .16) + fist, girth, size=BOSS_SIZE * 1.1)


def _dragon_head(scales, belly, gaze, snout):
    nose = ball(scales, .25, .15, snout).at(0, -.16, .34) + ball(belly, .22, .09, snout * .9).at(0, -.27, .32)
    nostrils = ball(c.INK, .028).plain().at(.08, -.08, .3 + snout * .85).pair()
    crest = join(cone(c.GOLD, .09, .2).at(y=.37).turn(pitch) for pitch in (12, -25, -62))
    return ROUND.solid(scales) + gaze.turn(-10) + nose + nostrils + crest + h.pointed_ears(c.GOLD, .24)


def dragon():
    scales, belly, girth = "#cf3a3a", "#ffcf86", 1.4
    teeth = cone(c.WHITE, .04, .11).turn(180).at(.16, -.22, .55).pair()
    head = _dragon_head(scales, belly, h.wild_eyes(c.LIGHT), .32) + teeth + h.horns(c.BONE).turn(-25)
    trunk = (ball(scales, .41, .42, .38).at(y=.6) + ball(belly, .3, .33, .22).at(0, .57, .2)).on("chest")
    clothes = trunk + b.arms(scales, scales, girth, .1, .13) + b.legs(scales, scales, girth)
    clothes += b.bat_wings(c.FIRE, "#8f2a3c", 1.4) + b.thin_tail(scales, c.GOLD, (0, .38, -.28), .19)
    return b.person("pounce", head, clothes, girth, size=BOSS_SIZE)


def reaper():
    head = h.bare_skull("#ff5566") + h.hood(c.COAL) + h.crown(c.GOLD, c.CRIMSON).at(y=.13)
    clothes = b.robe(c.COAL, c.VIOLET, c.BONE) + b.cape(c.PLUM, 1.3) + b.pauldrons(c.BONE, 1.05, c.BONE)
    return b.person("slash", head, clothes, right=w.scythe("#c4ffe6"), size=BOSS_SIZE * .95, hover=.12)


def ember():
    scales = "#ff7a45"
    head = _dragon_head(scales, "#ffe0a0", h.eyes(c.GOLD, 1.15), .16) + h.small_horns(c.BONE)
    limbs = b.paws(scales) + b.bat_wings(c.GOLD, c.CRIMSON, .65, (.3, .46, -.2))
    return b.critter(head, limbs + b.thin_tail(scales, c.GOLD, (0, .28, -.3), .11), size=PET_SIZE)


def frost():
    fur = "#eaf6ff"
    head = ROUND.solid(fur) + h.eyes(c.SKY, 1.1) + h.cheeks(c.SKY) + h.muzzle(c.WHITE, .1, .14)
    head += h.round_ears(fur, c.SKY) + w.ice_shard(c.FROST).scale(.8).at(0, .5, .05)
    head += ring(c.ROYAL, .35, .075).at(y=-.3)
    return b.critter(head, b.paws(fur) + ball(fur, .12).at(0, .25, -.42).on("tail"), size=PET_SIZE)


def sprout():
    fur = "#c3e88a"
    petals = plate(c.BLUSH, star(5, .14, .09)) + ball(c.GOLD, .05).plain().at(z=.03)
    head = h.face(fur, c.FOREST) + h.antlers(c.WOOD) + h.pointed_ears(c.FOREST) + h.sprig(c.FOREST).at(y=.4)
    head += petals.turn(-30, 30).at(.25, .26, .29)
    return b.critter(head, b.paws(c.WOOD) + b.bushy_tail(c.FOREST, c.LEAF, (0, .25, -.25)), size=PET_SIZE)


def zap():
    down = "#ffdc4a"
    bolt = plate(c.SPARK, [(-.05, 0), (.14, .26), (.04, .26), (.13, .5), (-.14, .18), (-.03, .18)], ridge=(0, .22))
    head = ROUND.solid(down) + h.eyes(c.SPARK, 1.1) + h.cheeks(c.FIRE) + h.beak(c.FIRE, .85) + h.bolts(c.IRON)
    limbs = b.feathered_wings(c.BRASS, .5, (.38, .34, -.05))
    limbs += ball(c.FIRE, .1, .05, .15).at(.17, .05, .1).on("left_leg").pair()
    return b.critter(head + bolt.glowing().at(0, .37, .05), limbs, size=PET_SIZE)


def glim():
    fluff = "#f3e8ff"
    feeler = tube(c.VIOLET, (.12, .36, .12, .025), (.2, .58, .16, .022), (.36, .66, .2, .02))
    head = h.face(fluff, c.VIOLET) + (feeler + ball(c.LIGHT, .075).glowing().at(.38, .66, .2)).pair()
    lamp = (ring(c.GOLD, .2, .06).at(y=.1) + ball(c.LIGHT, .19, .17).glowing().at(y=.04)).on("tail")
    return b.critter(head, b.moth_wings("#b79bff", c.LIGHT, (.25, .46, -.2)) + lamp, size=PET_SIZE, hover=.45)


def base():
    hat = h.brimmed_hat(c.STRAW, c.CRIMSON, .72, dome(c.STRAW, .37).scale(1, .85, 1).at(y=.05))
    clothes = b.tunic(c.FOREST, c.WOOD, c.FAIR) + b.pack(c.WOOD, c.BONE, .8) + b.scarf(c.CRIMSON)
    head = h.face(c.FAIR) + h.hair(c.LEATHER).scale(.98) + hat.at(y=.05)
    return b.person("cast", head, clothes, right=w.staff(c.WOOD, w.lantern(c.IRON, c.LIGHT)), size=.92)


def normal():
    fur = "#d9b48a"
    whiskers = join(ROUND.line(c.INK, .01, (.24, -.14), (.39, y)) for y in (-.09, -.19)).pair()
    fez = lathe(c.CRIMSON, (.2, 0), (.15, .26))
    fez += tube(c.GOLD, (0, .27, 0, .02), (.17, .25, .08, .02), (.22, .06, .1, .04))
    head = ROUND.solid(fur) + h.eyes(c.LEAF, 1.1) + h.muzzle(c.WHITE, .1, .14) + whiskers + fez.at(0, .36, .08)
    clothes = b.tunic(c.TEAL, c.BONE, fur, belt=c.CRIMSON) + b.pack(c.LEATHER, c.CRIMSON, 1.15)
    return b.person("cast", head + h.tall_ears(fur, c.BLUSH, .32), clothes, left=w.purse(c.WOOD))


def high():
    turban = ball(c.WHITE, .53, .27, .5).at(0, .33, -.03) + ball(c.VIOLET, .33, .24, .33).at(0, .54, -.05)
    jewel = ring(c.GOLD, .09, .03).turn(90).at(0, .33, .47) + gem(c.CRIMSON, .08, .1).at(0, .33, .48)
    head = ROUND.solid(c.TAN) + h.closed_eyes() + h.cheeks() + h.beard(c.COAL, .25) + turban + jewel
    head += h.feather(c.TEAL).turn(-12).at(0, .4, .44)
    clothes = b.robe(c.VIOLET, c.GOLD, c.TAN) + b.mantle(c.GOLD)
    clothes += ball(c.VIOLET, .34, .3, .33).at(0, .56, .04).on("hips")
    staff = w.staff(c.GOLD, gem(c.CRIMSON, .15, .2))
    return b.person("cast", head, clothes, right=staff, left=w.purse(c.CRIMSON).scale(1.2), size=1.05)
