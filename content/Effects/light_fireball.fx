// An explosion's fire, whose alpha hides what lies behind it, so that it keeps its colours against a sunlit
// planet and against other fire. Right in front of the eye it is thinned, so that the player is never blinded.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float depth = (view * vec4(worldPosition, 1.0)).z;
            return vec4(mix(0.3, 1.0, smoothstep(2.0, 24.0, depth)));
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
