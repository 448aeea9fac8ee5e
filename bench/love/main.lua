-- Reads turns from standard input, one a line: "batch COUNT FRAMES FIRST" draws COUNT sprites through one SpriteBatch,
-- "draws" through one love.graphics.draw each, for FRAMES frames numbered from FIRST. Each turn answers with the mean
-- wall time of its frames in milliseconds, every frame ended by glFinish as the benchmark's own are. "quit" ends it.

local ffi = require("ffi")
ffi.cdef [[void *SDL_GL_GetProcAddress(const char *proc);]]
local glFinish = ffi.cast("void (*)(void)", ffi.C.SDL_GL_GetProcAddress("glFinish"))

local side = 32
local width, height = 565, 320

-- The bytes of the benchmark's pattern, taken as premultiplied, as the benchmark's are.
local function pattern()
    local data = love.image.newImageData(side, side)
    data:mapPixel(function(x, y)
        local index = 4 * (y * side + x)
        return (index % 200) / 255, ((index + 1) % 200) / 255, ((index + 2) % 200) / 255, 200 / 255
    end)
    return love.graphics.newImage(data)
end

local function placeOf(sprite, frame)
    return math.fmod(sprite * 37.3 + frame, width), math.fmod(sprite * 17.7 + frame * 0.5, height)
end

function love.run()
    return function()
        local picture = pattern()
        local canvas = love.graphics.newCanvas(2 * width, 2 * height)
        local batch = love.graphics.newSpriteBatch(picture, 8000, "stream")
        love.graphics.setBlendMode("alpha", "premultiplied")

        local function frame(mode, count, number)
            love.graphics.setCanvas(canvas)
            love.graphics.clear(0, 0, 0, 1)
            love.graphics.push()
            love.graphics.scale(2)
            if mode == "batch" then
                batch:clear()
                for sprite = 0, count - 1 do
                    local x, y = placeOf(sprite, number)
                    batch:add(x - side / 2, y - side / 2)
                end
                love.graphics.draw(batch)
            else
                for sprite = 0, count - 1 do
                    local x, y = placeOf(sprite, number)
                    love.graphics.draw(picture, x - side / 2, y - side / 2)
                end
            end
            love.graphics.pop()
            love.graphics.setCanvas()
            glFinish()
        end

        for line in io.lines() do
            local mode, count, frames, first = line:match("^(%a+) (%d+) (%d+) (%d+)$")
            if not mode then break end
            count, frames, first = tonumber(count), tonumber(frames), tonumber(first)
            frame(mode, count, first - 1) -- Unmeasured, as the benchmark's first frame of a turn is.
            local spent = 0
            for number = first, first + frames - 1 do
                local start = love.timer.getTime()
                frame(mode, count, number)
                spent = spent + love.timer.getTime() - start
            end
            io.stdout:write(string.format("%.6f\n", spent * 1000 / frames))
            io.stdout:flush()
        end
        return 0
    end
end
