// An explosion's fire. Right in front of the eye it is dimmed, so that the player is never blinded.
texture tex0

pass
    blend one one
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float depth = (view * vec4(worldPosition, 1.0)).z;
            return vec4(mix(0.45, 1.0, smoothstep(2.0, 16.0, depth)));
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
