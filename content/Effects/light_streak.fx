// A bolt, a beam or an exhaust streak. Like light_shot.fx, it narrows near the eye.
texture tex0

pass
    blend one invsrccolor
    depthwrite off
    cull none
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            return vec4((view * vec4(worldPosition, 1.0)).z / 20.0);
        }
    end
    fragment
        vec4 shade()
        {
            float width = clamp(prepared.x, 0.15, 1.0);
            return texture(tex0, vec2(0.5 + (uv.x - 0.5) / width, uv.y));
        }
    end
