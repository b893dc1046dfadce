"""The sixteen monsters of the waves, each as named parts on the 256 design box.

Every function takes the picture's pen and returns {part name: SVG body}; the rig (bones, pivots,
drawing order, gait) is declared beside it in make_monster_art.py. Parts are drawn in place, in
the rest pose, facing the player.
"""
from art_kit import (INK, boot, brows, circle, darker, ellipse, eye, fangs, flat, gleam, glow_eye,
                     lighter, limb, line, mirror, path, rect, shadow)

BONE = "#E8E2D0"
STEEL = "#C9D1D9"
WOOD = "#8C5A2B"
GOLD = "#FFC93C"


def blob_body(colour, p, top=96):
    """A jelly dome sitting on the ground, lit from the upper left."""
    dome = f"M34 230 C28 {top + 74} 70 {top} 128 {top} C186 {top} 228 {top + 74} 222 230 Z"
    return (path(dome, colour, p) +
            flat(f'<path d="M44 214 Q128 238 212 214 L218 228 Q128 240 38 228 Z"/>', darker(colour, 0.22)) +
            gleam(86, top + 40, 20, 13) + gleam(70, top + 66, 6, 6, 0.45) +
            line(dome.replace(" Z", ""), p))


def slime(p):
    c = "#5EC8F0"
    return {
        "shadow": shadow(86, 15),
        "body": blob_body(c, p) + path("M118 98 Q124 70 146 80 Q132 86 136 98 Z", c, p, 0.8),
        "face": (eye(100, 166, 19, p) + eye(156, 166, 19, p) +
                 path("M110 194 Q128 214 146 194 Z", darker(c, 0.55), p, 0.6) +
                 flat('<ellipse cx="80" cy="190" rx="11" ry="7"/>', "#FF8FB1", 0.6) +
                 flat('<ellipse cx="176" cy="190" rx="11" ry="7"/>', "#FF8FB1", 0.6)),
    }


def biped_arm(x0, y0, x1, y1, sleeve, hand, p, thick=26, fist=15):
    """An arm hanging from the shoulder (x0, y0) to the hand (x1, y1)."""
    return limb(f"M{x0} {y0} L{x1} {y1}", sleeve, p, thick) + circle(x1, y1 + 4, fist, hand, p)


def goblin(p):
    skin, tunic = "#A8C94A", WOOD
    leg = rect(98, 186, 22, 34, 9, darker(skin, 0.2), p) + boot(109, 214, darker(tunic, 0.4), p, 38, 20)
    ear = path("M92 96 Q52 70 26 72 Q46 98 90 120 Z", skin, p) + flat('<path d="M82 100 Q58 84 42 82 Q58 98 82 110 Z"/>', darker(skin, 0.25))
    dagger = (rect(180, 150, 10, 26, 4, WOOD, p, 0.6) +
              path("M176 150 L194 150 L190 96 L185 84 L180 96 Z", STEEL, p, 0.7) +
              rect(172, 146, 26, 9, 4, GOLD, p, 0.6))
    return {
        "shadow": shadow(64, 13),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M90 138 Q128 126 166 138 L180 202 Q128 214 76 202 Z", tunic, p) +
                 flat('<path d="M92 146 L102 146 L94 196 L84 194 Z"/>', lighter(tunic, 0.2)) +
                 rect(82, 180, 92, 14, 6, darker(tunic, 0.45), p, 0.6) + rect(118, 178, 20, 18, 4, GOLD, p, 0.5)),
        "head": (ear + mirror(ear) +
                 ellipse(128, 100, 52, 46, skin, p) +
                 flat('<ellipse cx="108" cy="72" rx="18" ry="9"/>', lighter(skin, 0.35), 0.8) +
                 eye(108, 96, 13, p, "#FFF3A0") + eye(148, 96, 13, p, "#FFF3A0") + brows(128, 80, p) +
                 ellipse(128, 116, 12, 10, darker(skin, 0.15), p, 0.6) +
                 path("M104 128 Q128 146 152 128 Q128 136 104 128 Z", darker(skin, 0.6), p, 0.6) +
                 path("M112 130 L116 138 L120 132 Z M136 132 L140 138 L144 130 Z", "#FFFFFF", p, 0.3)),
        "armL": biped_arm(86, 146, 72, 186, skin, skin, p, 22, 13),
        "armR": dagger + biped_arm(170, 146, 184, 176, skin, skin, p, 22, 13),
    }


def skeleton(p):
    shade_ = darker(BONE, 0.15)
    leg = limb("M112 190 L108 222", BONE, p, 18) + circle(110, 204, 10, BONE, p, 0.6) + boot(104, 216, shade_, p, 36, 16)
    ribs = "".join(line(f"M{104 + i * 2} {152 + i * 12} Q128 {160 + i * 12} {152 - i * 2} {152 + i * 12}", p, 0.6)
                   for i in range(3))
    sword = (rect(182, 164, 12, 26, 4, WOOD, p, 0.6) + rect(170, 158, 36, 10, 4, "#B5873A", p, 0.6) +
             path("M180 160 L196 160 L194 84 L188 70 L182 84 Z", "#A9B4BF", p, 0.7) +
             flat('<path d="M186 150 L184 96 L188 96 L190 150 Z"/>', "#D9E0E6") +
             flat('<path d="M193 124 L189 118 L194 112 Z"/>', "#8C5A2B", 0.7))
    return {
        "shadow": shadow(60, 12),
        "legL": leg,
        "legR": mirror(leg),
        "body": (limb("M128 140 L128 196", shade_, p, 14) +
                 path("M96 146 Q128 132 160 146 L154 186 Q128 196 102 186 Z", BONE, p) + ribs +
                 path("M100 186 Q128 176 156 186 L150 200 Q128 208 106 200 Z", shade_, p, 0.8)),
        "head": (path("M80 92 Q80 40 128 40 Q176 40 176 92 Q176 112 160 118 L160 134 L96 134 L96 118 Q80 112 80 92 Z",
                      BONE, p) +
                 flat('<ellipse cx="108" cy="58" rx="16" ry="8"/>', "#FFFFFF", 0.6) +
                 ellipse(108, 94, 16, 18, INK, p, 0.4) + ellipse(148, 94, 16, 18, INK, p, 0.4) +
                 glow_eye(109, 97, 7, "#FF6A3D") + glow_eye(147, 97, 7, "#FF6A3D") +
                 path("M128 106 L122 118 L134 118 Z", INK, p, 0.3) +
                 line("M100 124 L156 124 M110 118 L110 132 M122 120 L122 134 M134 120 L134 134 M146 118 L146 132", p, 0.5) +
                 line("M152 52 L146 64 L154 70", p, 0.4)),
        "armL": limb("M92 150 L78 186", BONE, p, 16) + circle(76, 192, 13, BONE, p),
        "armR": sword + limb("M164 150 L184 176", BONE, p, 16) + circle(188, 178, 13, BONE, p),
    }


def bat(p):
    c = "#7B5AA6"
    wing = (path("M100 120 Q70 74 16 86 Q30 108 24 132 Q42 126 50 150 Q64 134 82 150 Q88 132 104 140 Z",
                 darker(c, 0.3), p) +
            line("M96 120 L40 98 M94 126 L48 136 M98 132 L78 144", p, 0.4, lighter(c, 0.1)))
    ear = path("M96 96 L86 48 L116 82 Z", c, p) + flat('<path d="M96 88 L92 62 L108 82 Z"/>', "#E58AC8")
    return {
        "shadow": shadow(44, 9),
        "wingL": wing,
        "wingR": mirror(wing),
        "body": (ear + mirror(ear) +
                 circle(128, 130, 48, c, p) + gleam(104, 104, 14, 9) +
                 ellipse(128, 150, 28, 20, lighter(c, 0.35), p, 0.5) +
                 eye(110, 122, 13, p) + eye(146, 122, 13, p) + brows(128, 108, p, 16, 6, 32) +
                 line("M114 148 Q128 156 142 148", p, 0.6) + fangs(128, 150, p, 8, 18) +
                 path("M112 174 L108 190 L118 184 Z M144 174 L148 190 L138 184 Z", darker(c, 0.3), p, 0.6)),
    }


def wolf(p):
    fur, light = "#8E9AA6", "#E0E6EC"
    dark = darker(fur, 0.3)
    leg = rect(90, 166, 30, 52, 13, fur, p) + rect(84, 206, 40, 20, 10, light, p, 0.8) + line("M98 210 L98 222 M110 210 L110 222", p, 0.4)
    ear = path("M86 74 L76 20 L118 54 Z", fur, p) + flat('<path d="M86 62 L82 36 L104 54 Z"/>', "#E5A0A8")
    return {
        "shadow": shadow(74, 14),
        "tail": path("M150 186 Q210 178 222 118 Q230 96 214 88 Q210 140 150 166 Z", fur, p) +
                path("M222 118 Q230 96 214 88 Q212 104 208 120 Z", light, p, 0.6),
        "body": path("M72 204 Q62 140 100 118 L156 118 Q194 140 184 204 Z", fur, p) +
                path("M102 130 Q128 190 154 130 Q128 150 102 130 Z", light, p, 0.6) +
                flat('<path d="M80 170 Q84 140 100 128 L104 136 Q90 150 90 174 Z"/>', dark, 0.6),
        "legL": leg,
        "legR": mirror(leg),
        "head": (ear + mirror(ear) +
                 path("M72 82 Q72 42 128 42 Q184 42 184 82 Q190 104 172 118 L150 140 L106 140 L84 118 Q66 104 72 82 Z",
                      fur, p) +
                 path("M86 96 L104 84 L92 112 Z M170 96 L152 84 L164 112 Z", dark, p, 0.3) +
                 path("M102 106 Q128 94 154 106 Q160 130 128 142 Q96 130 102 106 Z", light, p, 0.8) +
                 eye(104, 84, 11, p, "#FFD45C") + eye(152, 84, 11, p, "#FFD45C") + brows(128, 70, p, 18, 6, 40) +
                 ellipse(128, 108, 13, 9, INK, p, 0.3) + gleam(124, 105, 4, 2, 0.7) +
                 line("M128 116 L128 124 M116 126 Q128 132 140 126", p, 0.5) + fangs(128, 127, p, 7, 22)),
    }


def shaman(p):
    robe, skin, mask = "#2FB8A8", "#E0914E", "#F6E7C1"
    foot = boot(108, 208, darker(robe, 0.45), p, 42, 22)
    def feather(tilt, colour):
        return (f'<g transform="rotate({tilt} 128 100)">' +
                path("M114 96 Q108 40 128 14 Q148 40 142 96 Z", colour, p, 0.7) +
                line("M128 86 L128 34", p, 0.3) + '</g>')
    staff = (limb("M186 104 L186 224", WOOD, p, 10) +
             path("M186 102 L168 90 L174 78 M186 102 L204 90 L198 78", "none", p, 0.6) +
             circle(186, 86, 20, BONE, p) + ellipse(179, 84, 5, 6, INK, p, 0.2) + ellipse(193, 84, 5, 6, INK, p, 0.2) +
             line("M180 98 L192 98", p, 0.4) +
             path("M172 110 L166 134 L178 124 Z", "#E5484D", p, 0.5) + path("M200 110 L206 134 L194 124 Z", GOLD, p, 0.5))
    return {
        "shadow": shadow(66, 13),
        "legL": foot,
        "legR": mirror(foot),
        "body": (path("M96 132 Q128 120 160 132 L184 212 Q128 226 72 212 Z", robe, p) +
                 flat('<path d="M100 140 L112 138 L92 206 L82 204 Z"/>', lighter(robe, 0.25)) +
                 path("M112 136 L128 176 L144 136 Z", darker(robe, 0.35), p, 0.5) +
                 "".join(circle(112 + i * 16, 150 + (i % 2) * 6, 7, BONE if i % 2 else "#E5484D", p, 0.4) for i in range(3)) +
                 line("M80 206 L176 206", p, 0.5, GOLD)),
        "head": (feather(-48, "#E5484D") + feather(48, "#E5484D") + feather(-22, GOLD) + feather(22, GOLD) +
                 feather(0, "#3FA9F5") +
                 circle(128, 102, 42, skin, p) +
                 flat('<ellipse cx="110" cy="80" rx="14" ry="8"/>', lighter(skin, 0.3), 0.8) +
                 line("M96 96 L104 108 M160 96 L152 108", p, 0.6, "#FFFFFF") +
                 line("M92 112 L104 118 M164 112 L152 118", p, 0.6, "#FFFFFF") +
                 eye(112, 98, 11, p, "#FFE089") + eye(144, 98, 11, p, "#FFE089") + brows(128, 84, p, 16, 6, 32) +
                 ellipse(128, 114, 8, 7, darker(skin, 0.2), p, 0.5) +
                 path("M110 126 Q128 140 146 126 Q128 132 110 126 Z", INK, p, 0.4) +
                 circle(128, 124, 5, BONE, p, 0.3) +
                 line("M92 76 Q128 56 164 76", p, 0.9, "#E5484D")),
        "armL": biped_arm(92, 146, 74, 184, robe, skin, p, 26, 13),
        "armR": staff + biped_arm(164, 146, 184, 170, robe, skin, p, 26, 13),
    }


def orc(p):
    skin, iron, leather = "#5E8C3A", "#8E9AA6", "#8C5A2B"
    leg = rect(92, 184, 30, 34, 10, darker(leather, 0.3), p) + boot(106, 210, darker(leather, 0.55), p, 44, 22)
    pad = (path("M56 136 Q60 108 90 110 L100 146 Z", iron, p) +
           path("M64 116 L52 96 L76 110 Z", STEEL, p, 0.5))
    axe = (limb("M204 56 L198 200", WOOD, p, 11) +
           path("M206 64 Q242 52 248 92 Q244 124 204 116 Q218 90 206 64 Z", STEEL, p) +
           flat('<path d="M214 70 Q236 66 240 90 Q230 80 216 80 Z"/>', "#FFFFFF", 0.6) +
           path("M200 70 L180 80 L200 94 Z", iron, p, 0.7) + circle(204, 56, 7, iron, p, 0.5))
    return {
        "shadow": shadow(80, 15),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M70 132 Q128 112 186 132 L180 196 Q128 210 76 196 Z", skin, p) +
                 path("M86 138 Q128 126 170 138 L166 178 Q128 186 90 178 Z", leather, p, 0.7) +
                 line("M90 150 L166 176 M166 150 L90 176", p, 0.4) + circle(128, 163, 9, iron, p, 0.5) +
                 rect(78, 178, 100, 16, 6, darker(leather, 0.4), p, 0.6) + rect(116, 176, 24, 20, 5, iron, p, 0.5) +
                 path("M104 194 L152 194 L146 218 L110 218 Z", leather, p, 0.7)),
        "head": (path("M82 96 Q82 56 128 54 Q174 56 174 96 L168 126 Q128 142 88 126 Z", skin, p) +
                 path("M116 56 Q128 20 150 30 Q136 36 140 56 Z", INK, p, 0.4) +
                 path("M88 84 L120 92 M168 84 L136 92", "none", p, 1.1) +
                 eye(108, 98, 10, p, "#FFE089") + eye(148, 98, 10, p, "#FFE089") +
                 ellipse(128, 110, 10, 8, darker(skin, 0.25), p, 0.5) +
                 path("M98 120 Q128 134 158 120", "none", p, 0.7) +
                 path("M104 122 L100 102 L114 118 Z M152 122 L156 102 L142 118 Z", "#FFF8E7", p, 0.5) +
                 path("M82 92 L66 84 L78 104 Z M174 92 L190 84 L178 104 Z", skin, p, 0.7)),
        "armL": biped_arm(76, 142, 62, 186, skin, skin, p, 30, 17) + pad,
        "armR": axe + biped_arm(180, 142, 194, 176, skin, skin, p, 30, 17) + mirror(pad),
    }


def ghost(p):
    c = "#E6F0FF"
    hem = "M56 200 Q52 84 128 72 Q204 84 200 200 L184 216 L168 198 L150 218 L128 200 L106 218 L88 198 L72 216 Z"
    arm = path("M68 142 Q34 150 26 110 Q50 122 72 110 Z", c, p)
    return {
        "shadow": shadow(56, 11),
        "body": (path(hem, c, p) +
                 flat('<path d="M166 100 Q190 130 186 196 L170 186 Q176 130 152 96 Z"/>', "#B8C8E8", 0.8) +
                 gleam(98, 100, 16, 10, 0.9)),
        "face": (ellipse(106, 128, 13, 18, INK, p, 0.3) + ellipse(150, 128, 13, 18, INK, p, 0.3) +
                 gleam(102, 120, 4, 5, 0.9) + gleam(146, 120, 4, 5, 0.9) +
                 ellipse(128, 166, 13, 16, INK, p, 0.3) + flat('<ellipse cx="128" cy="172" rx="7" ry="6"/>', "#E5484D") +
                 flat('<ellipse cx="86" cy="152" rx="10" ry="6"/>', "#C8B0FF", 0.7) +
                 flat('<ellipse cx="170" cy="152" rx="10" ry="6"/>', "#C8B0FF", 0.7)),
        "armL": arm,
        "armR": mirror(arm),
    }


def egg_sac(p):
    c = "#D99AC8"
    leg = limb("M96 200 Q70 196 58 224", darker(c, 0.45), p, 12) + limb("M104 208 Q92 214 88 230", darker(c, 0.45), p, 12)
    eggs = "".join(circle(x, y, r, "#C8E86A", p, 0.45) + gleam(x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.22, 0.8)
                   for x, y, r in ((100, 150, 16), (150, 138, 19), (128, 182, 17), (168, 180, 13), (86, 186, 11)))
    return {
        "shadow": shadow(84, 15),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M52 210 Q36 150 74 112 Q84 76 124 82 Q168 70 190 110 Q224 150 206 210 Q128 234 52 210 Z", c, p) +
                 flat('<path d="M70 118 Q86 92 118 92 Q92 104 84 130 Z"/>', "#FFFFFF", 0.45) +
                 line("M128 86 Q120 120 134 150 M190 114 Q170 140 178 168 M64 156 Q80 170 74 196", p, 0.4,
                      darker(c, 0.25)) +
                 eggs +
                 glow_eye(146, 134, 3, INK) + glow_eye(156, 134, 3, INK) + glow_eye(125, 179, 3, INK) +
                 glow_eye(133, 179, 3, INK) +
                 path("M116 82 Q118 60 134 62 Q136 74 132 84 Z", darker(c, 0.2), p, 0.6)),
    }


def spiderling(p):
    c, mark = "#4A3050", "#E58AC8"
    legs = ("M98 148 L60 120 L40 150 M98 158 L54 150 L36 184 M100 168 L58 182 L50 214 M104 178 L72 206 L74 230")
    side = limb(legs, lighter(c, 0.15), p, 9)
    return {
        "shadow": shadow(70, 12),
        "legL": side,
        "legR": mirror(side),
        "body": (ellipse(128, 128, 50, 44, c, p) +
                 path("M128 98 L140 116 L128 134 L116 116 Z", mark, p, 0.5) + gleam(106, 106, 12, 7, 0.35) +
                 circle(128, 176, 34, lighter(c, 0.1), p) +
                 eye(114, 170, 10, p) + eye(142, 170, 10, p) +
                 circle(104, 156, 5, "#FFFFFF", p, 0.3) + circle(152, 156, 5, "#FFFFFF", p, 0.3) +
                 fangs(128, 194, p, 8, 14)),
    }


def fire_imp(p):
    c, wing = "#FF6A3D", "#B3343A"
    w = (path("M106 146 Q70 100 30 114 Q44 130 40 150 Q58 144 66 164 Q80 150 100 164 Z", wing, p) +
         line("M102 146 L50 124 M100 154 L68 154", p, 0.4, lighter(wing, 0.2)))
    horn = path("M96 82 Q82 60 90 38 Q104 62 112 74 Z", "#F6E7C1", p, 0.8)
    leg = limb("M116 186 L112 204", darker(c, 0.2), p, 16) + boot(110, 200, INK, p, 28, 16)
    flame = "M128 96 Q110 70 124 52 Q124 72 136 62 Q134 46 146 36 Q152 70 136 96 Z"
    return {
        "shadow": shadow(46, 9),
        "wingL": w,
        "wingR": mirror(w),
        "tail": limb("M140 180 Q186 200 196 168", darker(c, 0.15), p, 9) + path("M190 168 L210 150 L200 176 Z", INK, p, 0.4),
        "legL": leg,
        "legR": mirror(leg),
        "body": ellipse(128, 166, 30, 28, c, p) + ellipse(128, 172, 18, 14, lighter(c, 0.4), p, 0.4),
        "head": (path(flame, GOLD, p, 0.7) + horn + mirror(horn) +
                 circle(128, 120, 42, c, p) + gleam(108, 98, 11, 7) +
                 eye(112, 118, 12, p, "#FFE089") + eye(146, 118, 12, p, "#FFE089") + brows(128, 102, p, 16, 8, 32) +
                 path("M110 138 Q128 154 146 138 Q128 144 110 138 Z", INK, p, 0.4) + fangs(128, 141, p, 6, 20)),
        "armL": biped_arm(100, 160, 84, 176, c, c, p, 16, 12),
        "armR": (biped_arm(156, 160, 172, 168, c, c, p, 14, 10) +
                 circle(176, 150, 16, "#FF6A3D", p, 0.6) + circle(176, 152, 9, GOLD, p, 0.3) +
                 path("M168 140 Q176 118 186 138 Z", GOLD, p, 0.4)),
    }


def golem(p):
    c = "#B5873A"
    dark, light, moss = darker(c, 0.3), lighter(c, 0.3), "#7CC65A"
    leg = path("M88 184 L124 184 L126 218 L84 220 Z", dark, p) + rect(78, 208, 52, 20, 8, c, p)
    arm = (path("M70 112 L40 120 L30 168 L52 178 L70 150 Z", c, p) +
           path("M26 168 L62 170 L66 212 L30 214 Z", dark, p) +
           line("M40 186 L56 186 M38 198 L58 198", p, 0.4) +
           flat('<path d="M44 122 L64 118 L58 136 Z"/>', light))
    return {
        "shadow": shadow(96, 16),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M62 120 L100 92 L156 92 L196 120 L188 184 L128 200 L70 186 Z", c, p) +
                 flat('<path d="M76 122 L104 102 L120 104 L90 132 Z"/>', light) +
                 line("M128 124 L116 148 L130 170 M168 136 L180 158", p, 0.45) +
                 glow_eye(128, 148, 10, "#7FD1FF") +
                 path("M150 94 Q164 86 182 104 Q168 106 154 102 Z", moss, p, 0.5) +
                 path("M70 176 Q80 168 94 182 Z", moss, p, 0.5)),
        "head": (path("M94 72 L110 46 L150 44 L166 70 L156 98 L102 100 Z", c, p) +
                 flat('<path d="M108 54 L132 50 L120 66 Z"/>', light) +
                 path("M102 74 L122 72 L120 84 L104 84 Z M154 74 L134 72 L136 84 L152 84 Z", INK, p, 0.2) +
                 glow_eye(113, 78, 5, "#7FD1FF") + glow_eye(143, 78, 5, "#7FD1FF") +
                 path("M116 50 Q128 36 146 46 Q132 48 120 56 Z", moss, p, 0.5)),
        "armL": arm,
        "armR": mirror(arm),
    }


def ice_troll(p):
    c, fur, ice = "#7FD1FF", "#F6FAFF", "#C8F0FF"
    dark = darker(c, 0.3)
    leg = rect(92, 180, 32, 38, 12, dark, p) + path("M80 226 Q84 206 106 206 Q128 206 132 226 Z", fur, p, 0.8)
    club = (path("M194 182 L208 176 L232 70 L210 50 L190 74 Z", ice, p) +
            line("M212 62 L200 160 M220 84 L206 150", p, 0.3, "#FFFFFF") +
            path("M204 60 L196 40 L214 52 Z M224 70 L238 56 L232 80 Z", ice, p, 0.6))
    spike = path("M100 62 L92 30 L116 52 Z", ice, p, 0.7)
    return {
        "shadow": shadow(88, 16),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M66 132 Q128 96 190 132 L184 196 Q128 212 72 196 Z", c, p) +
                 path("M96 128 Q128 114 160 128 Q150 166 128 172 Q106 166 96 128 Z", lighter(c, 0.4), p, 0.5) +
                 path("M74 182 Q128 168 182 182 L176 204 L158 194 L142 208 L128 194 L114 208 L98 194 L80 206 Z",
                      fur, p, 0.8)),
        "head": (spike + mirror(spike) + path("M124 50 L128 18 L138 50 Z", ice, p, 0.7) +
                 path("M84 96 Q84 52 128 52 Q172 52 172 96 Q172 126 128 134 Q84 126 84 96 Z", c, p) +
                 eye(110, 88, 10, p) + eye(146, 88, 10, p) + brows(128, 74, p, 20, 4, 36) +
                 path("M118 94 Q128 90 138 94 L140 114 Q128 120 116 114 Z", lighter(c, 0.25), p, 0.6) +
                 path("M102 118 Q128 136 154 118 L148 132 Q128 142 108 132 Z", fur, p, 0.6) +
                 path("M108 124 L104 106 L118 122 Z M148 124 L152 106 L138 122 Z", "#FFFFFF", p, 0.4)),
        "armL": biped_arm(74, 140, 56, 196, c, c, p, 32, 19),
        "armR": club + biped_arm(182, 140, 198, 180, c, c, p, 32, 19),
    }


def dark_knight(p):
    steel, plume = "#4A4A5A", "#8A5CF6"
    light = lighter(steel, 0.3)
    leg = rect(94, 182, 28, 34, 8, steel, p) + boot(108, 208, darker(steel, 0.4), p, 42, 20)
    shield = (path("M40 130 L98 130 L96 176 Q70 214 40 196 Q28 170 40 130 Z", plume, p) +
              path("M50 140 L88 140 L86 172 Q68 198 50 186 Q42 166 50 140 Z", darker(plume, 0.35), p, 0.5) +
              path("M68 148 L76 164 L68 180 L60 164 Z", GOLD, p, 0.4))
    sword = (rect(186, 160, 12, 28, 4, INK, p, 0.5) + rect(174, 154, 36, 10, 4, GOLD, p, 0.6) +
             path("M184 156 L200 156 L198 56 L192 40 L186 56 Z", light, p, 0.7) +
             line("M192 148 L192 60", p, 0.4, plume))
    return {
        "shadow": shadow(78, 15),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M70 136 Q128 116 186 136 L196 214 Q128 224 60 214 Z", darker(plume, 0.45), p) +
                 path("M84 134 Q128 122 172 134 L166 190 Q128 200 90 190 Z", steel, p) +
                 flat('<path d="M92 140 L108 136 L100 180 L94 178 Z"/>', light) +
                 path("M118 146 L138 146 L128 172 Z", plume, p, 0.4) +
                 rect(88, 184, 80, 12, 4, darker(steel, 0.4), p, 0.5)),
        "head": (path("M128 50 Q110 20 124 8 Q126 32 150 36 Q140 44 134 56 Z", plume, p, 0.7) +
                 path("M88 96 Q88 50 128 50 Q168 50 168 96 L166 128 Q128 140 90 128 Z", steel, p) +
                 flat('<path d="M98 70 Q104 58 118 56 Q104 70 104 90 Z"/>', light) +
                 path("M98 94 L158 94 L158 104 L98 104 Z M123 104 L133 104 L133 126 L123 126 Z", INK, p, 0.3) +
                 glow_eye(112, 99, 5, plume) + glow_eye(144, 99, 5, plume) +
                 line("M108 116 L108 124 M148 116 L148 124", p, 0.4)),
        "armL": biped_arm(82, 144, 70, 178, steel, light, p, 26, 15) + shield,
        "armR": sword + biped_arm(176, 144, 190, 172, steel, light, p, 26, 15),
    }


def necromancer(p):
    robe, magic = "#5B3E8C", "#8BD346"
    foot = boot(106, 206, INK, p, 46, 24)
    staff = (limb("M188 78 L188 226", "#5A3718", p, 9) +
             path("M188 80 Q172 60 180 40 M188 80 Q204 60 196 40", "none", p, 0.6) +
             circle(188, 62, 16, magic, p, 0.6) + circle(188, 62, 7, "#FFFFFF", p, 0.2) +
             path("M180 48 Q188 24 196 48 Z", magic, p, 0.4))
    return {
        "shadow": shadow(64, 13),
        "legL": foot,
        "legR": mirror(foot),
        "body": (path("M94 128 Q128 112 162 128 L188 216 Q128 230 68 216 Z", robe, p) +
                 flat('<path d="M98 136 L110 132 L86 208 L76 206 Z"/>', lighter(robe, 0.25)) +
                 path("M118 130 L128 214 L138 130 Z", darker(robe, 0.35), p, 0.5) +
                 path("M70 210 Q128 222 186 210", "none", p, 0.6) +
                 circle(128, 144, 9, magic, p, 0.4) + line("M98 170 Q128 184 158 170", p, 0.5, GOLD)),
        "head": (path("M82 128 Q74 56 128 38 Q182 56 174 128 Q128 146 82 128 Z", robe, p) +
                 path("M98 124 Q94 76 128 66 Q162 76 158 124 Q128 134 98 124 Z", INK, p, 0.3) +
                 circle(128, 102, 24, BONE, p, 0.6) + rect(118, 116, 20, 14, 4, BONE, p, 0.4) +
                 glow_eye(118, 100, 6, magic) + glow_eye(138, 100, 6, magic) + line("M122 122 L122 130 M134 122 L134 130", p, 0.3) +
                 flat('<path d="M96 70 Q110 50 128 44 Q108 60 102 82 Z"/>', lighter(robe, 0.25))),
        "armL": (biped_arm(94, 142, 74, 178, robe, BONE, p, 26, 12) +
                 circle(70, 164, 12, magic, p, 0.4) + circle(70, 164, 5, "#FFFFFF", p, 0.1)),
        "armR": staff + biped_arm(162, 142, 184, 170, robe, BONE, p, 26, 12),
    }


def harpy(p):
    c, skin, hair = "#E0A848", "#F2C29B", "#B3343A"
    w = (path("M102 132 Q66 90 16 100 Q34 110 20 126 Q44 126 30 146 Q56 142 48 164 Q76 154 74 176 Q92 158 104 160 Z",
              c, p) +
         line("M96 134 L42 116 M94 144 L50 148 M98 152 L72 168", p, 0.4, darker(c, 0.25)))
    leg = (limb("M114 184 L110 210", GOLD, p, 13) +
           limb("M110 210 L94 226 M110 210 L110 230 M110 210 L126 226", GOLD, p, 5))
    return {
        "shadow": shadow(48, 9),
        "wingL": w,
        "wingR": mirror(w),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M98 142 Q128 126 158 142 L152 190 Q128 202 104 190 Z", c, p) +
                 path("M108 150 Q128 140 148 150 L144 176 Q128 184 112 176 Z", lighter(c, 0.35), p, 0.5) +
                 line("M114 162 L120 168 L126 162 M130 168 L136 174 L142 168", p, 0.35, darker(c, 0.3))),
        "head": (path("M84 96 Q72 40 128 36 Q184 40 172 96 L180 130 Q160 116 156 100 L100 100 Q96 116 76 130 Z", hair, p) +
                 circle(128, 100, 34, skin, p) +
                 path("M94 86 Q110 62 128 70 Q146 62 162 86 Q146 74 128 80 Q110 74 94 86 Z", hair, p, 0.6) +
                 eye(114, 100, 10, p, "#FFFFFF", "#3A6FD8") + eye(142, 100, 10, p, "#FFFFFF", "#3A6FD8") +
                 brows(128, 86, p, 14, 6, 26) +
                 path("M122 112 L128 126 L134 112 Z", GOLD, p, 0.5) +
                 path("M148 50 L166 30 L160 56 Z", hair, p, 0.6)),
    }
