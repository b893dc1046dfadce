#!/usr/bin/env python3
"""Writes the pictures of the battle's result dialogs (atlas "Atlas/Battle").

  python3 battle/dev/art/make_result_art.py      (from the repository root)

Outputs (committed, so the game never runs this):
  BannerWin   860x190  the victory ribbon: a gold ribbon with folded ends and two stars
  BannerFail  860x190  the defeat ribbon: the same ribbon in stone grey with a cracked shield
  NewRecord   260x90   the new-record badge: a ruby tag with a star
  IconPass    128      season-pass points: a green pennant on a pole
  ReviveRingBack 300   the revive countdown's dial: a deep-wood disc with an empty track
  ReviveRing  300      its fill: a white ring (tinted gold, then ruby) drawn as a radial fill
"""
from make_board_art import INK, shade, star_path, stroke, svg, write


def ribbon(colour):
    """A ribbon across the banner with folded ends, a lighter top half and a dark fold."""
    dark = shade(colour, -0.35)
    ends = (f'<path d="M20 70 L130 70 L130 160 L20 160 L60 115 Z" fill="{dark}" {stroke(6)}/>'
            f'<path d="M840 70 L730 70 L730 160 L840 160 L800 115 Z" fill="{dark}" {stroke(6)}/>')
    band = (f'<path d="M100 40 Q430 10 760 40 L760 150 Q430 120 100 150 Z" fill="{colour}" {stroke(6)}/>'
            f'<path d="M112 50 Q430 22 748 50 L748 92 Q430 66 112 92 Z" fill="{shade(colour, 0.35)}"/>')
    return ends + band


def banner_win():
    stars = (f'<path d="{star_path(150, 60, 40, 18)}" fill="#FFF8E7" {stroke(5)}/>'
             f'<path d="{star_path(710, 60, 40, 18)}" fill="#FFF8E7" {stroke(5)}/>')
    return svg(ribbon("#FFC93C") + stars, 860, 190)


def banner_fail():
    shield = (f'<path d="M430 6 L470 20 L468 52 Q460 76 430 86 Q400 76 392 52 L390 20 Z" fill="#8E9AA6" {stroke(5)}/>'
              f'<path d="M430 14 L422 40 L438 52 L426 80" fill="none" stroke="{INK}" stroke-width="4" '
              f'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(ribbon("#8E9AA6") + shield, 860, 190)


def new_record():
    return svg(f'<path d="M14 12 L230 12 L250 45 L230 78 L14 78 Q6 45 14 12 Z" fill="#E5484D" {stroke(6)}/>'
               f'<path d="M22 20 L226 20 L238 40 L22 40 Z" fill="{shade("#E5484D", 0.3)}"/>'
               f'<path d="{star_path(40, 45, 22, 10)}" fill="#FFC93C" {stroke(4)}/>', 260, 90)


def icon_pass():
    return svg(f'<rect x="26" y="14" width="12" height="104" rx="6" fill="#8C5A2B" {stroke(5)}/>'
               f'<path d="M38 20 L108 36 L80 58 L108 80 L38 92 Z" fill="#7CC65A" {stroke(6)}/>'
               f'<path d="M44 28 L92 38 L74 52 L44 52 Z" fill="{shade("#7CC65A", 0.35)}"/>'
               f'<path d="{star_path(62, 58, 14, 6)}" fill="#FFC93C" {stroke(3)}/>', 128, 128)


def revive_ring_back():
    return svg(f'<circle cx="150" cy="150" r="142" fill="#5A3718" {stroke(6)}/>'
               f'<circle cx="150" cy="150" r="118" fill="none" stroke="{INK}" stroke-width="34"/>'
               f'<circle cx="150" cy="150" r="92" fill="#8C5A2B" {stroke(5)}/>', 300, 300)


def revive_ring():
    return svg('<circle cx="150" cy="150" r="118" fill="none" stroke="#FFFFFF" stroke-width="26"/>', 300, 300)


def main():
    write("Atlas/Battle/BannerWin.svg", banner_win())
    write("Atlas/Battle/BannerFail.svg", banner_fail())
    write("Atlas/Battle/NewRecord.svg", new_record())
    write("Atlas/Battle/IconPass.svg", icon_pass())
    write("Atlas/Battle/ReviveRingBack.svg", revive_ring_back())
    write("Atlas/Battle/ReviveRing.svg", revive_ring())


if __name__ == "__main__":
    main()
