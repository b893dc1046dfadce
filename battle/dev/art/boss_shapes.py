"""The four bosses, drawn like the monsters on the 256 design box but with a finer pen and more
detail: the game shows a boss three times as large, so the script writes them on a 384 box.
"""
from art_kit import (INK, boot, brows, circle, darker, ellipse, eye, fangs, flat, gleam, glow_eye,
                     lighter, limb, line, mirror, path, rect, shadow)
from monster_shapes import BONE, GOLD, STEEL, WOOD, biped_arm, blob_body


def slime_king(p):
    c = "#5EC8F0"
    crown = (path("M84 104 L84 58 L104 80 L128 46 L152 80 L172 58 L172 104 Q128 96 84 104 Z", GOLD, p) +
             flat('<path d="M90 96 L90 72 L100 84 Z"/>', "#FFF3B0", 0.8) +
             circle(128, 86, 8, "#E5484D", p, 0.6) + circle(104, 94, 5, "#3FA9F5", p, 0.6) +
             circle(152, 94, 5, "#8BD346", p, 0.6) +
             "".join(circle(x, y, 5, "#FFF3B0", p, 0.5) for x, y in ((84, 56), (128, 44), (172, 56))))
    bubbles = "".join(circle(x, y, r, lighter(c, 0.45), p, 0.4) for x, y, r in ((64, 196, 9), (190, 170, 7), (176, 206, 11)))
    return {
        "shadow": shadow(100, 16),
        "body": blob_body(c, p, 92) + bubbles,
        "face": (eye(98, 158, 20, p) + eye(158, 158, 20, p) + brows(128, 134, p, 24, 10, 48) +
                 path("M100 184 Q128 210 156 184 Q128 194 100 184 Z", darker(c, 0.6), p, 0.7) +
                 fangs(128, 189, p, 7, 24) +
                 flat('<ellipse cx="72" cy="182" rx="12" ry="7"/>', "#FF8FB1", 0.6) +
                 flat('<ellipse cx="184" cy="182" rx="12" ry="7"/>', "#FF8FB1", 0.6)),
        "crown": crown,
    }


def bone_dragon(p):
    membrane = "#5B3E8C"
    glow = "#8BD346"
    wing = (path("M104 126 L62 70 L10 58 Q24 84 18 108 Q36 102 40 124 Q54 116 62 138 Q76 128 90 146 Z",
                 membrane, p) +
            limb("M104 126 L62 70 L10 58", BONE, p, 7) + limb("M62 70 L18 108 M62 70 L40 124 M62 70 L62 138", BONE, p, 4) +
            circle(62, 70, 6, BONE, p, 0.8))
    leg = (limb("M108 186 L96 204 L104 222", BONE, p, 12) + circle(96, 204, 7, BONE, p, 0.8) +
           path("M88 220 L82 232 L96 226 L100 234 L108 226 L116 232 L114 218 Z", BONE, p, 0.8))
    ribs = "".join(line(f"M{108 - i * 2} {140 + i * 12} Q128 {148 + i * 12} {148 + i * 2} {140 + i * 12}", p, 0.7)
                   for i in range(4))
    horn = path("M98 62 Q80 30 94 8 Q100 36 114 56 Z", BONE, p) + line("M94 40 L102 38 M92 26 L98 26", p, 0.5)
    return {
        "shadow": shadow(92, 15),
        "tail": limb("M150 196 Q206 214 220 180 Q230 158 214 146", BONE, p, 12) +
                path("M214 146 L230 126 L206 138 Z", BONE, p, 0.8) +
                "".join(circle(x, y, 5, BONE, p, 0.6) for x, y in ((172, 206), (196, 206), (214, 190))),
        "wingL": wing,
        "wingR": mirror(wing),
        "legL": leg,
        "legR": mirror(leg),
        "body": (limb("M128 118 L128 196", darker(BONE, 0.15), p, 14) +
                 path("M100 134 Q128 120 156 134 L150 188 Q128 198 106 188 Z", BONE, p) + ribs +
                 glow_eye(128, 162, 9, glow) +
                 path("M104 186 Q128 176 152 186 L146 202 Q128 210 110 202 Z", darker(BONE, 0.15), p)),
        "head": (horn + mirror(horn) +
                 path("M90 74 Q90 44 128 42 Q166 44 166 74 L160 106 Q150 130 128 134 Q106 130 96 106 Z", BONE, p) +
                 flat('<path d="M100 60 Q110 48 126 48 Q106 58 104 76 Z"/>', "#FFFFFF", 0.6) +
                 path("M98 78 L120 84 L114 98 L100 94 Z M158 78 L136 84 L142 98 L156 94 Z", INK, p, 0.3) +
                 glow_eye(110, 88, 5, glow) + glow_eye(146, 88, 5, glow) +
                 path("M106 108 Q128 118 150 108 L146 128 Q128 138 110 128 Z", INK, p, 0.4) +
                 "".join(path(f"M{x - 4} 110 L{x} 122 L{x + 4} 111 Z", "#FFFFFF", p, 0.3) for x in (114, 124, 134, 144)) +
                 ellipse(120, 100, 3, 4, INK, p, 0.2) + ellipse(136, 100, 3, 4, INK, p, 0.2) +
                 line("M150 54 L144 64 L150 72", p, 0.5)),
    }


def storm_witch(p):
    cloak, hat, hair, skin = "#3A6FD8", "#2F3A6B", "#E0E8F0", "#E8D8F0"
    bolt = "M70 202 L60 222 L70 220 L62 240 L82 214 L72 216 L80 202 Z"
    cloud = (ellipse(128, 208, 78, 18, "#6E7A8C", p) +
             "".join(circle(x, y, r, "#8E9AA6", p) for x, y, r in ((82, 196, 20), (114, 186, 26), (150, 188, 24), (180, 198, 18))) +
             flat('<ellipse cx="128" cy="206" rx="70" ry="12"/>', "#8E9AA6") +
             gleam(108, 176, 10, 5, 0.5) +
             path(bolt, GOLD, p, 0.7) + mirror(path(bolt, GOLD, p, 0.7)))
    staff = (limb("M190 78 L184 202", WOOD, p, 7) +
             path("M190 80 L178 56 L190 30 L202 56 Z", "#7FD1FF", p) + flat('<path d="M190 36 L184 56 L190 74 Z"/>', "#FFFFFF", 0.7) +
             path("M204 40 L216 28 L210 44 L222 40 L206 58 Z", GOLD, p, 0.5))
    return {
        "shadow": shadow(84, 14),
        "cloud": cloud,
        "body": (path("M100 118 Q128 104 156 118 L186 188 Q128 206 70 188 Z", cloak, p) +
                 flat('<path d="M104 126 L114 122 L90 184 L80 180 Z"/>', lighter(cloak, 0.3)) +
                 path("M116 118 L128 192 L140 118 Z", darker(cloak, 0.35), p, 0.6) +
                 line("M74 186 Q128 198 182 186", p, 0.6, GOLD) +
                 path("M120 124 L128 132 L136 124 L128 116 Z", GOLD, p, 0.5)),
        "head": (path("M86 84 Q80 140 96 150 Q100 120 106 100 Z M170 84 Q176 140 160 150 Q156 120 150 100 Z", hair, p) +
                 circle(128, 92, 30, skin, p) +
                 eye(116, 94, 8, p, "#FFFFFF", "#3A6FD8") + eye(140, 94, 8, p, "#FFFFFF", "#3A6FD8") +
                 brows(128, 82, p, 10, 5, 24) + line("M120 110 Q128 106 136 110", p, 0.6) +
                 path("M84 80 Q128 60 172 80 Q186 88 190 80 Q178 66 152 62 L142 30 Q138 18 158 10 Q122 8 120 30 L108 62 "
                      "Q78 66 66 80 Q70 88 84 80 Z", hat, p) +
                 rect(104, 58, 48, 10, 4, cloak, p, 0.6) +
                 path("M128 32 L131 40 L139 40 L133 45 L135 53 L128 48 L121 53 L123 45 L117 40 L125 40 Z", GOLD, p, 0.4)),
        "armL": (biped_arm(102, 126, 78, 150, cloak, skin, p, 18, 10) +
                 path("M64 136 L76 124 L72 140 L86 134 L68 152 Z", "#7FD1FF", p, 0.5)),
        "armR": staff + biped_arm(154, 126, 184, 142, cloak, skin, p, 18, 10),
    }


def abyss_lord(p):
    skin, horn, fire = "#B3343A", "#F6E7C1", "#FF6A3D"
    dark = darker(skin, 0.35)
    wing = (path("M92 120 L54 56 L8 40 Q20 70 10 96 Q30 92 30 116 Q46 108 50 132 Q64 124 76 142 Z", "#4A2030", p) +
            limb("M92 120 L54 56 L8 40", INK, p, 4) + line("M54 56 L12 94 M54 56 L32 114 M54 56 L52 130", p, 0.6))
    leg = (rect(94, 176, 28, 36, 10, dark, p) +
           path("M88 228 L92 206 L124 206 L128 228 Z", "#6E6E82", p) +
           circle(108, 206, 8, GOLD, p, 0.6) + line("M108 214 L108 228", p, 0.6))
    horn_l = path("M98 76 Q64 66 56 26 Q76 50 106 58 Z", horn, p) + flat('<path d="M56 26 Q62 40 70 46 Q62 38 60 30 Z"/>', INK)
    pad = path("M64 116 Q66 92 94 96 L100 130 Z", "#4A4A5A", p) + path("M72 100 L66 80 L84 98 Z", horn, p, 0.6)
    sword = (rect(192, 150, 10, 30, 4, INK, p, 0.5) + rect(180, 146, 34, 8, 4, GOLD, p, 0.6) +
             path("M188 148 L206 148 L204 48 Q198 30 196 20 Q190 34 188 48 Z", "#4A4A5A", p) +
             path("M194 140 Q190 100 198 72 Q204 100 200 140 Z", fire, p, 0.4) +
             path("M196 40 Q186 22 198 6 Q200 22 208 16 Q210 34 200 44 Z", GOLD, p, 0.5))
    return {
        "shadow": shadow(96, 15),
        "wingL": wing,
        "wingR": mirror(wing),
        "legL": leg,
        "legR": mirror(leg),
        "body": (path("M70 120 Q128 100 186 120 L176 184 Q128 198 80 184 Z", skin, p) +
                 path("M102 122 Q114 134 112 150 Q100 146 96 134 Z M154 122 Q142 134 144 150 Q156 146 160 134 Z",
                      dark, p, 0.4) +
                 line("M128 126 L128 172 M112 160 L144 160 M114 174 L142 174", p, 0.5) +
                 rect(80, 176, 96, 16, 6, "#4A4A5A", p, 0.7) + circle(128, 184, 10, GOLD, p, 0.5) +
                 path("M104 192 L152 192 L144 214 L112 214 Z", "#4A2030", p, 0.7)),
        "head": (horn_l + mirror(horn_l) +
                 path("M92 86 Q92 50 128 48 Q164 50 164 86 L160 112 Q148 132 128 134 Q108 132 96 112 Z", skin, p) +
                 path("M96 84 L122 90 L116 102 L98 98 Z M160 84 L134 90 L140 102 L158 98 Z", INK, p, 0.3) +
                 glow_eye(110, 94, 5, GOLD) + glow_eye(146, 94, 5, GOLD) +
                 path("M106 110 Q128 126 150 110 Q128 118 106 110 Z", INK, p, 0.6) + fangs(128, 113, p, 6, 26) +
                 path("M128 48 Q118 30 128 16 Q132 30 142 26 Q140 42 128 48 Z", fire, p, 0.5)),
        "armL": biped_arm(80, 128, 62, 170, skin, dark, p, 26, 15) + pad,
        "armR": sword + biped_arm(176, 128, 194, 160, skin, dark, p, 26, 15) + mirror(pad),
    }
