// Contrails and rocket ribbons, seen from either side. They thin out near the eye, where they would fill the view.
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
            return vec4((view * vec4(worldPosition, 1.0)).z / 26.0);
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * clamp(prepared.x, 0.0, 1.0);
        }
    end
