// Sparks, which give their own light and cool from white to red as their life, the vertex alpha, runs out.
// Those that fly past the eye are dimmed.
texture tex0

pass
    blend one one
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float life = color.a;
            float near = mix(0.25, 1.0, smoothstep(2.0, 12.0, distance(eye, worldPosition)));
            return vec4(2.6 * life, 1.6 * life * life, 0.9 * life * life * life * life, 1.0) * near;
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
