// A warp burst. One that opens close by fills the screen, so it is dimmed, and its ships show against it.
texture tex0

pass
    blend one invsrccolor
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            return vec4(mix(0.4, 1.0, smoothstep(80.0, 400.0, distance(eye, worldPosition))));
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
