import json, os
os.chdir('/work/wt/w15/resources/Effect')
def particles(colors, count=14, life=(0.3,0.7), speed=(160,340), size=(14,28), gravity=(0,0), spread=360, direction=-90, rate=0, looping=False, emitter=None, duration=1.0):
    p = {"type": "ParticleSystem", "sprite": "Atlas/Battle/Spark", "playOnAwake": False, "looping": looping,
         "duration": duration, "rate": rate, "life": list(life), "speed": list(speed), "size": list(size),
         "direction": direction, "spread": spread, "gravity": list(gravity), "colors": colors, "sizeOverLife": [1, 0.2]}
    if count: p["bursts"] = [[0, count]]
    if emitter: p["emitterSize"] = list(emitter)
    return {"name": "Particles", "rect": {"size": [4, 4]}, "components": [p]}
def picture(name, sprite, size, children=None):
    node = {"name": name, "rect": {"size": [size, size]},
            "components": [{"type": "Image", "sprite": sprite, "raycastTarget": False}]}
    if children: node["children"] = children
    return node
def effect(name, sprite, size, parts):
    root = picture(name, sprite, size, parts)
    return root
def write(name, node):
    with open(name + ".json", "w") as f:
        json.dump(node, f, indent=1, ensure_ascii=False)
        f.write("\n")
write("Portal", effect("Portal", "Atlas/Battle/Portal", 160,
      [particles(["#C0A8FF", "#8A5CF600"], count=0, rate=10, looping=True, life=(0.6, 1.0), speed=(40, 90),
                 size=(10, 18), spread=40, emitter=(110, 20), duration=3.0)]))
write("MonsterDeath", effect("MonsterDeath", "Atlas/Battle/Death", 150,
      [particles(["#FFE089", "#FFFFFF00"], count=12, speed=(120, 260), gravity=(0, 300))]))
write("Bomb", effect("Bomb", "Atlas/Battle/Bomb", 220,
      [particles(["#FFC93C", "#FF6A3D", "#5A371800"], count=18, speed=(220, 420), size=(16, 30), gravity=(0, 500))]))
write("Merge", effect("Merge", "Atlas/Battle/Merge", 180,
      [particles(["#FFF8E7", "#FFC93C00"], count=12, life=(0.25, 0.4), speed=(220, 380), size=(12, 22))]))
write("PressDelete", effect("PressDelete", "Atlas/Battle/PressDelete", 170,
      [particles(["#F58A8D", "#E5484D00"], count=0, rate=24, looping=True, life=(0.3, 0.5), speed=(-160, -120),
                 size=(10, 16), emitter=(150, 150), duration=1.2)]))
def bolt(name, colour, orb, end):
    children = [{"name": "Line", "rect": {"size": [4, 4]}, "components": [{"type": "LineRenderer", "width": 16, "color": colour}]},
                picture("ParticleStart", orb, 96, [particles([colour, colour[:7] + "00"], count=0, rate=30, looping=True,
                                                            life=(0.2, 0.4), speed=(40, 120), size=(12, 22), duration=0.5)])]
    if end:
        children.append(picture("ParticleEnd", end, 170, [particles(["#FFC93C", "#FF6A3D00"], count=14, speed=(160, 300))]))
    return {"name": name, "rect": {"size": [4, 4]}, "children": children}
write("BossFire", bolt("BossFire", "#FF6A3D", "Atlas/Battle/BossFire", "Atlas/Battle/Bomb"))
write("BossWater", bolt("BossWater", "#3FA9F5", "Atlas/Battle/BossWater", None))
write("BossWaterEnd", effect("BossWaterEnd", "Atlas/Battle/BossWaterEnd", 170,
      [particles(["#C8ECFF", "#3FA9F500"], count=0, rate=6, looping=True, life=(0.8, 1.2), speed=(30, 60),
                 size=(10, 18), spread=30, emitter=(100, 60))]))
write("BossGas", effect("BossGas", "Atlas/Battle/BossGas", 640,
      [particles(["#A8E08A", "#8BD34600"], count=0, rate=12, looping=True, life=(1.0, 1.6), speed=(20, 50),
                 size=(40, 70), spread=360, emitter=(600, 400))]))
