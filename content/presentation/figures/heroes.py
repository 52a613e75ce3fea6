"""The heroes. A career gives the silhouette and the way of fighting; a camp gives the colours and the head."""

import bodies as b
import colours as c
import heads as h
import weapons as w
from heads import BOXY, ROUND
from shapes import ball, block, cone, dome, gem, lathe, oval, plate, ring, star, tube


def _warrior(head, clothes, right, left):
    return b.person("smash", head, clothes, b.BROAD, right=right, left=left, size=1.06)


def _ranger(head, clothes, bow, **rest):
    return b.person("shoot", head, clothes, b.SLIM, left=bow, size=.94, **rest)


def _swordsman(head, clothes, blade, **rest):
    return b.person("slash", head, clothes, right=blade, **rest)


def _mage(head, clothes, staff, **rest):
    return b.person("cast", head, clothes, right=staff, size=.97, **rest)


def aldric():
    head = h.face(c.FAIR) + h.brows() + h.moustache(c.WOOD) + h.helmet(c.STEEL, c.GOLD) + h.plume(c.CRIMSON)
    clothes = b.armour(c.STEEL, c.ROYAL, c.GOLD) + b.cape(c.ROYAL, b.BROAD)
    return _warrior(head, clothes, w.hammer(c.STEEL, c.GOLD), w.kite_shield(c.ROYAL, c.GOLD))


def wren():
    cap = lathe(c.FOREST, (.5, 0), (.5, .08), (.42, .1), (.28, .3), (0, .42)).scale(.95, 1, 1.1).turn(-16, 0, 8)
    braid = tube("#b86a35", (.36, -.1, .1, .09), (.44, -.36, .2, .09), (.38, -.66, .27, 0))
    head = h.face(c.FAIR, c.LEAF) + h.hair("#b86a35") + braid + cap.at(0, .3, -.03)
    head += h.feather(c.CRIMSON, .62).turn(-15, 0, 30).at(-.36, .36, .14)
    clothes = b.tunic(c.ROYAL, c.STRAW, c.FAIR, girth=b.SLIM) + b.mantle(c.FOREST) + b.quiver(c.WHITE)
    return _ranger(head, clothes, w.bow(c.WOOD, c.STEEL))


def rowan():
    band = ring(c.ROYAL, .465, .05).turn(-10).scale(1, 1, .96).at(y=.17)
    scar = ROUND.line("#d9776b", .012, (.25, -.12), (.3, -.21))
    head = ROUND.solid(c.FAIR) + h.eyes(c.SKY) + h.brows() + h.smile() + scar + band
    head += h.hair("#e2552f", .09) + h.spikes("#e2552f")
    clothes = b.tunic(c.ROYAL, c.WHITE, c.LEATHER) + b.scarf(c.CRIMSON) + b.pauldrons(c.GOLD, .9)
    return _swordsman(head, clothes, w.sabre())


def orrin():
    head = ROUND.solid(c.FAIR) + h.eyes() + h.brows(c.WHITE, -.02, .035) + h.beard(c.WHITE)
    head += ball("#f5b08f", .07).at(0, -.1, .43) + ball(c.WHITE, .47, .33, .3).at(0, -.06, -.17)
    head += h.wizard_hat(c.ROYAL, c.GOLD) + plate(c.GOLD, star(5, .11, .05)).turn(-35).at(0, .58, .18)
    return _mage(head, b.robe(c.ROYAL, c.GOLD, c.FAIR), w.staff(c.WOOD, w.orb(c.FIRE, c.GOLD)))


def morgrim():
    head = h.bare_skull(c.VENOM) + h.helmet("#5d5a80", c.IRON) + h.horns(c.BONE, .9)
    clothes = b.armour("#5d5a80", c.PLUM, c.IRON, c.BONE, c.BONE) + b.cape(c.PLUM, b.BROAD)
    return _warrior(head, clothes, w.axe("#a9c4c0"), w.tombstone("#8d8fa8", c.VENOM))


def vesper():
    clothes = b.tunic(c.COAL, c.BONE, c.BONE, c.PLUM, girth=b.SLIM) + b.mantle(c.VIOLET) + b.quiver(c.VENOM)
    return _ranger(h.bare_skull(c.VENOM) + h.hood(c.VIOLET), clothes, w.bow(c.BONE, c.VENOM))


def sable():
    pale, black = "#d9d6f2", "#37305c"
    peak = ROUND.paint(black, [(-.24, .29), (0, .1), (.24, .29), (0, .36)], 2)
    head = ROUND.solid(pale) + h.wild_eyes("#ff5566") + h.smile(.1) + h.fangs() + h.pointed_ears(pale, .24)
    head += dome(black, .5, 98).turn(-44).scale(1, .93, .94) + peak
    cravat = ball(c.WHITE, .09, .13, .06).at(0, .8, .22).on("chest")
    clothes = b.tunic(c.PLUM, black, c.WHITE, black) + b.cape(c.CRIMSON) + b.high_collar(c.CRIMSON) + cravat
    return _swordsman(head, clothes, w.sword(c.STEEL, c.CRIMSON, 1, .055))


def nyx():
    head = h.bare_skull(c.SPARK) + h.crown(c.FROST, c.ROYAL, .42)
    clothes = b.robe(c.PLUM, c.FROST, c.BONE) + b.high_collar(c.VIOLET) + b.pauldrons(c.VIOLET, .95, c.FROST)
    return _mage(head, clothes, w.staff(c.COAL, w.ice_shard(c.FROST)), hover=.14)


def bulwark():
    slot = BOXY.paint(c.INK, [(-.31, -.06), (0, -.08), (.31, -.06), (.33, .13), (0, .08), (-.33, .13)], 2)
    lamps = BOXY.paint(c.FIRE, oval(.07, .05, .17, .02), 4).glowing().pair()
    jaw = block(c.IRON, .4, .13, .3).at(0, -.27, .14) + cone(c.STEEL, .06, .12).at(.2, -.17, .38).pair()
    funnel = lathe(c.IRON, (.13, .3), (.11, .52), (.18, .56), (.18, .64))
    head = BOXY.solid(c.COPPER) + slot + lamps + jaw + funnel + h.bolts(c.BRASS)
    boiler = (ball(c.COPPER, .37, .33, .34).at(y=.64) + h.lens(c.BRASS, c.FIRE, .12, 0, .64, .33)).on("chest")
    clothes = boiler + b.arms(c.IRON, c.BRASS, b.BROAD, fist=.15) + b.legs(c.IRON, c.COPPER, b.BROAD)
    clothes += b.pauldrons(c.BRASS) + b.chimneys(c.IRON)
    return _warrior(head, clothes, w.hammer(c.IRON, c.BRASS).scale(1.12), w.round_shield(c.COPPER, c.BRASS))


def sprocket():
    head = ROUND.solid(c.BRASS) + dome(c.TEAL, .49, 72).turn(-25).scale(1, .92, .95) + h.bolts(c.IRON)
    head += h.lens(c.IRON, c.SPARK, .18, y=-.02) + h.aerial(c.IRON, c.CRIMSON).turn(roll=-15).at(.14, .4)
    head += ROUND.line(c.INK, .014, (-.08, -.29), (0, -.31), (.08, -.29))
    cog = plate(c.BRASS, star(8, .3, .22), .08).at(0, .72, -.3).on("chest")
    clothes = b.tunic(c.TEAL, c.IRON, c.BRASS, c.BRASS, c.IRON, b.SLIM) + cog
    return _ranger(head, clothes, w.cannon(c.IRON, c.BRASS, c.SPARK))


def volt():
    visor = ROUND.paint(c.INK, [(-.37, .12), (-.33, -.08), (0, -.19), (.33, -.08), (.37, .12), (0, .06)], 2)
    gaze = ROUND.line(c.SPARK, .032, (.07, -.07), (.27, .01), layer=3).glowing().pair()
    fin = plate(c.BRASS, [(.36, .2), (.3, .58), (-.12, .76), (-.1, .58), (-.46, .5), (-.3, .2)], .07).turn(yaw=-90)
    head = ROUND.solid(c.STEEL) + visor + gaze + fin + h.bolts(c.TEAL) + h.feather(c.TEAL).turn(roll=-25).at(.48).pair()
    clothes = b.tunic(c.STEEL, c.COAL, c.TEAL, c.TEAL, c.COAL) + b.pauldrons(c.TEAL, .95) + b.scarf(c.BRASS)
    return _swordsman(head, clothes, w.energy_blade(c.SPARK), left=w.energy_blade(c.SPARK).scale(.8))


def dynamo():
    bulb = lathe(c.LIGHT, (.17, .4), (.29, .6), (.28, .76), (.16, .88), (0, .91)).glowing()
    filament = tube(c.FIRE, (-.1, .56, .27, .018), (-.05, .7, .3, .018), (.04, .6, .3, .018), (.1, .72, .28, .018))
    goggles = h.lens(c.BRASS, c.SPARK, .125, .18, 0).pair()
    head = BOXY.solid(c.IRON) + goggles + h.moustache(c.STEEL).at(y=-.04) + h.bolts(c.COPPER)
    head += bulb + filament.plain().glowing() + ring(c.BRASS, .2, .06).at(y=.4)
    clothes = b.robe(c.TEAL, c.BRASS, c.IRON) + b.mantle(c.COPPER)
    return _mage(head, clothes, w.staff(c.IRON, w.coil(c.COPPER, c.SPARK)), hover=.1)


def bruno():
    hide = "#9a5c38"
    snout = ball("#e8b48c", .25, .16, .17).at(0, -.21, .32) + ball(c.INK, .03).plain().at(.09, -.17, .47).pair()
    head = ROUND.solid(hide) + (h.eyes() + h.brows(frown=.07, width=.03)).turn(-8) + snout + h.horns(c.BONE, 1.15)
    head += ring(c.GOLD, .075, .022).turn(80).at(0, -.31, .48) + h.pointed_ears(hide, .22).at(y=-.04)
    head += h.spikes(c.COAL).scale(.6).at(0, .14, .14)
    clothes = b.armour(hide, c.FOREST, c.STRAW, hide, c.BONE) + b.thin_tail(hide, c.COAL)
    return _warrior(head, clothes, w.axe(c.STEEL, double=True), w.round_shield(c.WOOD, c.FOREST))


def _wild_head(fur, pale, inner_ear, gaze):
    """A fox's, wolf's or cat's head."""
    ruff = plate(pale, [(0, .1), (.24, .02), (.13, -.04), (.2, -.14), (-.06, -.14)], .09).at(.35, -.15, .12).pair()
    return ROUND.solid(fur) + gaze + h.muzzle(pale) + ruff + h.tall_ears(fur, inner_ear)


def fenna():
    fur = "#f0843a"
    head = _wild_head(fur, c.WHITE, c.COAL, h.eyes(c.LEAF)) + h.feather(c.LEAF, .4).turn(roll=-60).at(.28, .22, .26)
    clothes = b.tunic(c.FOREST, fur, c.COAL, c.COAL, girth=b.SLIM) + b.mantle(c.STRAW) + b.quiver(c.LEAF)
    return _ranger(head, clothes + b.bushy_tail(fur, c.WHITE), w.bow(c.FOREST, c.BONE))


def kiba():
    fur = "#8794b8"
    moon = ROUND.paint(c.WHITE, [(0, .3), (.06, .19), (0, .08), (-.06, .19)])
    head = _wild_head(fur, "#e4e9f7", c.PLUM, h.wild_eyes(c.GOLD).turn(-5)) + moon + h.spikes(fur).scale(.85)
    clothes = b.tunic(c.FOREST, c.COAL, fur, fur) + b.scarf(c.STRAW) + b.bushy_tail(fur, c.WHITE)
    return _swordsman(head, clothes, w.sabre(c.STEEL, c.BONE, .9), left=w.sabre(c.STEEL, c.BONE, .75))


def hoot():
    plumage = "#a9794d"
    rounds = ROUND.paint(c.BONE, oval(.175, .19, .18, -.03, 12)) + ROUND.paint(c.GOLD, oval(.11, .12, .175, -.04), 2)
    head = ROUND.solid(plumage) + rounds.pair() + h.eyes().at(z=.012) + h.beak(c.FIRE) + h.antlers(c.BONE)
    head += h.feather(c.WHITE, .46).turn(0, 25, -62).at(.06, .1, .44).pair() + h.sprig(c.LEAF).scale(.7).at(0, .4, .1)
    clothes = b.robe(c.FOREST, c.STRAW, plumage) + b.mantle(c.LEAF) + b.cape(plumage)
    return _mage(head, clothes, w.staff(c.WOOD, w.crook(c.WOOD, c.VENOM)))


def aurelia():
    wing = plate(c.WHITE, [(0, -.08), (.2, -.02), (.17, .07), (.3, .16), (.22, .22), (.32, .44), (.08, .3), (0, .1)])
    tress = tube("#ffdf7e", (.34, -.1, .2, .08), (.4, -.36, .24, .085), (.33, -.6, .3, 0))
    head = h.face(c.FAIR, c.SKY) + h.brows("#c98a2c", .03) + h.helmet(c.GOLD, c.WHITE) + tress.pair()
    head += wing.at(.45, .16, .05).pair() + gem(c.SKY, .07, .1).at(0, .31, .42) + h.halo(.68)
    clothes = b.armour(c.WHITE, c.SKY, c.GOLD) + b.feathered_wings()
    return _warrior(head, clothes, w.mace(c.WHITE, c.GOLD), w.sun_shield())


def cael():
    clothes = b.tunic(c.WHITE, c.TAN, c.TAN, c.GOLD, c.SKY, b.SLIM) + b.feathered_wings(size=.85) + b.scarf(c.SKY)
    return _ranger(h.face(c.TAN, c.GOLD) + h.curls("#ffd45e") + h.halo(), clothes, w.bow(c.GOLD, c.SKY), hover=.2)


def seraph():
    head = ROUND.solid(c.FAIR) + h.eyes(c.GOLD) + h.brows("#8a8fb8") + h.smile(.045) + h.long_hair("#dfe4fa")
    head += h.circlet(c.SKY) + h.halo()
    clothes = b.tunic(c.WHITE, c.SKY, c.GOLD, c.GOLD, c.GOLD) + b.pauldrons(c.GOLD, .95) + b.feathered_wings(size=1.25)
    return _swordsman(head, clothes, w.sword(c.LIGHT, c.GOLD, 1, .11))


def elowen():
    head = ROUND.solid(c.FAIR) + h.closed_eyes() + h.smile() + h.cheeks() + h.hair("#ff9fb8", -.05).scale(1, .86, 1)
    head += dome(c.WHITE, .57, 112).turn(-72).scale(1, .97, .95) + ball(c.WHITE, .5, .5, .22).at(0, -.25, -.26)
    head += plate(c.GOLD, star(4, .13, .05)).turn(-25).at(0, .46, .36) + h.halo(.7)
    clothes = b.robe(c.WHITE, c.GOLD, c.FAIR) + b.mantle(c.SKY) + b.feathered_wings()
    return _mage(head, clothes, w.staff(c.GOLD, w.lantern(c.GOLD, c.LIGHT)), hover=.12)


def gorath():
    skin = "#d8483f"
    jaw = ball(skin, .34, .16, .26).at(0, -.28, .17) + cone(c.BONE, .055, .2).turn(10, 0, -12).at(.19, -.23, .36).pair()
    head = ROUND.solid(skin) + h.wild_eyes(c.LIGHT).turn(-5) + h.brows(frown=.06, width=.035) + jaw
    head += h.horns(c.COAL, 1.3) + cone(c.COAL, .08, .2).turn(30).at(0, .33, .2)
    clothes = b.armour(c.COAL, "#8f2a3c", c.IRON, skin, c.FIRE) + b.thin_tail(skin, c.COAL, thickness=.08)
    return _warrior(head, clothes, w.club(c.COAL, c.FIRE).scale(1.15), w.round_shield("#8f2a3c", c.COAL))


def zix():
    skin = "#f2683c"
    flame = tube(c.GOLD, (0, .34, .05, .14), (.03, .54, .02, .12), (-.06, .76, -.06, 0)).glowing()
    head = ROUND.solid(skin) + h.eyes(c.GOLD, 1.15) + h.brows(frown=.04).turn(-4) + h.grin(.17) + flame
    head += h.pointed_ears(skin, .36) + h.small_horns(c.BONE)
    clothes = b.tunic(c.COAL, skin, skin, c.COAL, c.CRIMSON, b.SLIM) + b.bat_wings(c.CRIMSON, c.COAL, .9)
    return _ranger(head, clothes + b.thin_tail(skin, c.COAL), w.bow(c.COAL, c.FIRE), hover=.2)


def kain():
    skin = "#c9567a"
    head = ROUND.solid(skin) + h.wild_eyes(c.FIRE) + h.smile(.06) + h.fangs(.04) + h.hair(c.WHITE, -.08)
    head += h.spikes(c.WHITE).scale(.92) + h.small_horns(c.COAL).scale(1.25).at(0, -.04, .04) + h.pointed_ears(skin)
    clothes = b.tunic(c.COAL, "#8f2a3c", skin, c.COAL, c.CRIMSON) + b.pauldrons(c.CRIMSON, 1, c.BONE)
    return _swordsman(head, clothes + b.cape("#8f2a3c"), w.flame_blade(c.FIRE))


def lilith():
    skin = "#f2a6c4"
    lashes = ROUND.line(c.INK, .016, (.13, .04), (.22, .035), (.28, .06)).pair()
    head = h.face(skin, c.HEX) + lashes + h.fangs(.04, -.215) + h.long_hair("#5a2f86") + h.ram_horns(c.GOLD)
    clothes = b.robe(c.CRIMSON, c.COAL, skin) + b.bat_wings("#5a2f86", c.COAL) + b.thin_tail(c.COAL, c.HEX)
    return _mage(head, clothes, w.staff(c.COAL, w.crescent(c.GOLD, c.HEX)))
