// A flash that dazzles: no hull cuts it off. Right in front of the eye it is dimmed.
texture tex0

pass
    blend one invsrccolor
    address clamp
    depthtest off
    filter linear
    vertex
        vec4 prepare()
        {
            float depth = (view * vec4(worldPosition, 1.0)).z;
            return vec4(mix(0.22, 1.0, smoothstep(2.0, 36.0, depth)));
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
