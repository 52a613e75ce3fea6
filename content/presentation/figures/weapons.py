"""What figures hold. Each thing stands along y with its grip at the origin and its edge or face towards +z."""

from colours import BONE, COAL, GOLD, IRON, LEATHER, STEEL, WHITE, WOOD
from shapes import ball, block, cone, disc, gem, join, lathe, oval, plate, ring, star, symmetric, tube


def _shaft(colour, low, high, radius=.04):
    return tube(colour, (0, low, 0, radius), (0, high, 0, radius))


def _edgewise(shape):
    """Turns a shape drawn in the xy plane so that its +x points forwards."""
    return shape.turn(yaw=-90)


def _hilt(colour, width):
    guard = tube(colour, (0, .18, -width, .03), (0, .12, 0, .055), (0, .18, width, .03))
    return _shaft(LEATHER, -.16, .12) + guard + ball(colour, .06).at(y=-.18)


def sword(blade=STEEL, hilt=GOLD, length=.85, width=.1):
    outline = symmetric((0, .1), (width * .8, .1), (width, length - .08), (0, length + .14))
    return _edgewise(plate(blade, outline, .045)) + _hilt(hilt, width + .1)


def sabre(blade=STEEL, hilt=GOLD, length=1.0):
    outline = [(-.04, .1), (.07, .1), (.13, .45), (.09, .76), (-.12, 1), (-.04, .55)]
    return _edgewise(plate(blade, outline, .04, (.04, .55))).scale(1, length, 1) + _hilt(hilt, .13)


def energy_blade(glow):
    beam = plate(glow, symmetric((0, .1), (.08, .16), (.07, .72), (0, .95)), .045).glowing()
    return _edgewise(beam) + _hilt(IRON, .11)


def flame_blade(glow):
    outline = symmetric((0, .1), (.1, .1), (.18, .36), (.12, .42), (.19, .68), (.12, .74), (.15, .95), (0, 1.25))
    core = plate(COAL, symmetric((0, .1), (.06, .12), (.06, .8), (0, 1)), .07).plain()
    return _edgewise(plate(glow, outline, .04).glowing() + core) + _hilt(COAL, .24)


def hammer(head, trim):
    faces = join(disc(trim, .2, .07).turn(90).at(z=z) for z in (-.25, .25))
    return _shaft(WOOD, -.2, .6) + (block(head, .17, .17, .26) + faces).at(y=.7)


def axe(blade, double=False):
    outline = [(0, -.08), (.18, -.12), (.28, -.3), (.42, -.14), (.46, .04), (.41, .2), (.28, .33), (.18, .14), (0, .1)]
    bit = plate(blade, outline, .06, (.26, 0))
    return _shaft(WOOD, -.22, .9, .045) + _edgewise(bit.pair() if double else bit).at(y=.66)


def mace(head, trim):
    rays = cone(trim, .075, .16).at(y=.15)
    return _shaft(trim, -.2, .6) + (ball(head, .19) + rays + rays.turn(90).around(5)).at(y=.68)


def club(colour, studs=None):
    wood = lathe(colour, (.05, -.2), (.06, .15), (.17, .72), (.15, .88), (0, .94))
    if not studs:
        return wood
    stud = cone(studs, .055, .15).turn(90).at(z=.12)
    return wood + stud.around(4).at(y=.76) + stud.around(4).turn(yaw=45).at(y=.52)


def scythe(blade):
    outline = [(-.08, -.08), (.3, -.06), (.6, -.2), (.82, -.45), (.72, -.08), (.4, .14), (-.08, .12)]
    return _shaft(COAL, -.45, 1.15) + _edgewise(plate(blade, outline, .04, (.5, -.03)).glowing()).at(y=1.05)


def _strapped(shield):
    return shield.turn(yaw=-18).at(0, .03, .14)


def kite_shield(field, rim):
    outline = symmetric((0, -.42), (.2, -.24), (.29, .02), (.29, .28), (0, .36))
    front = plate(field, outline, .07).scale(.78).at(z=.04).plain()
    return _strapped(plate(rim, outline, .06) + front + plate(rim, star(4, .17, .06), .04).at(z=.1).plain())


def round_shield(field, rim):
    boss = lathe(field, (.3, 0), (.2, .05), (0, .07)) + ring(rim, .31, .045) + ball(rim, .09).at(y=.06)
    return _strapped(boss.turn(90))


def sun_shield():
    return _strapped(plate(GOLD, star(10, .42, .3), .05)) + round_shield(WHITE, GOLD).scale(.72).at(z=.07)


def tombstone(colour, glow):
    rune = plate(glow, star(4, .2, .05), .03).glowing().plain().at(0, .05, .07)
    return _strapped(block(colour, .27, .38, .07, 4) + rune)


def bow(colour, tips):
    limb = tube(colour, (0, 0, .03, .05), (0, .28, -.01, .048), (0, .5, -.17, .03), (0, .62, -.14, 0))
    half = limb + ball(tips, .055).at(0, .5, -.17)
    string = tube(WHITE, (0, -.5, -.18, .01), (0, .5, -.18, .01), sides=3).plain()
    arrow = tube(BONE, (0, .04, -.2, .018), (0, .04, .3, .018)) + cone(tips, .055, .15).turn(90).at(0, .04, .3)
    return half + half.turn(roll=180) + string + arrow


def cannon(metal, trim, glow):
    barrel = lathe(metal, (.1, -.2), (.16, -.1), (.13, .3), (.19, .48)) + ring(trim, .18, .045).at(y=.47)
    return (barrel + ring(trim, .16, .035) + disc(glow, .13, .02).glowing().plain().at(y=.49)).turn(90).at(y=.04)


def staff(colour, top):
    """`top` sits on the end of the pole."""
    return _shaft(colour, -.5, .85) + top.at(y=1)


def orb(glow, claw):
    prong = tube(claw, (0, -.2, 0, .04), (0, -.08, .17, .04), (0, .14, .17, 0))
    return ball(glow, .15).glowing() + prong.around(3)


def ice_shard(glow):
    return gem(glow, .13, .28).at(y=.08) + gem(glow, .06, .14).at(y=.16).turn(48).at(y=-.18).around(3)


def coil(metal, glow):
    rings = join(ring(metal, radius, .035).at(y=y) for radius, y in ((.15, -.22), (.11, -.1)))
    return rings + ball(glow, .14).glowing().at(y=.07)


def crook(colour, glow):
    hook = tube(colour, (0, -.2, 0, .045), (0, .06, -.14, .055), (0, .25, .04, .05), (0, .1, .22, 0))
    return hook + ball(glow, .1).glowing().at(0, .04, .04)


def lantern(frame, glow):
    glass = lathe(glow, (.1, -.12), (.15, .1), sides=6).glowing()
    return glass + cone(frame, .2, .17).at(y=.1) + disc(frame, .13, .05).at(y=-.14)


def crescent(colour, glow):
    prong = tube(colour, (0, -.17, 0, .06), (0, -.06, .2, .06), (0, .26, .17, 0))
    return prong.around(2) + gem(glow, .1, .17).at(y=.08)


def purse(colour):
    sack = lathe(colour, (.12, -.42), (.22, -.32), (.19, -.16), (.06, -.04), (.11, .08))
    return sack + plate(GOLD, oval(.09, .09), .03).at(0, -.26, .22)
