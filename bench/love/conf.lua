-- The yardstick of bench_rendering: the same sprites through LÖVE, which a user of this field would pick instead.

function love.conf(t)
    t.identity = "torva-bench"
    t.window.title = "yardstick"
    t.window.width = 1130
    t.window.height = 640
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
    t.modules.video = false
end
