// Smoke, which veils what lies behind it. The vertex colour is half the sun's, its alpha the life left.
// By its name it is drawn before the flames, which shine through it.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float near = smoothstep(2.0, 12.0, distance(eye, worldPosition));
            float thickness = 0.45 * near * color.a * (1.0 - smoothstep(0.8, 1.0, color.a));
            return vec4(0.1 + 0.55 * color.rgb, 1.0) * thickness;
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv).r * prepared;
        }
    end
