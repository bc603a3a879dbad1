// An enemy's shield taking a hit: a honeycomb, clear in the middle and bright at the rim, faded by vertex alpha.
texture tex0

pass
    blend one one
    cull back
    fragment
        vec4 shade()
        {
            vec2 cells = texture(tex0, uv).rg;
            float rim = 1.0 - abs(dot(normalize(worldNormal), normalize(eye - worldPosition)));
            float light = rim * rim * (0.7 + cells.r) + cells.r * cells.g * (0.12 + rim * 0.6);
            light *= (1.0 - smoothstep(0.8, 1.0, rim)) * color.a * color.a;
            return vec4(vec3(0.35, 0.6, 1.0) * light + 0.35 * light * light, 1.0);
        }
    end
