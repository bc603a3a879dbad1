// Burning particles. They give their own light, so of the vertex colour only the alpha counts: the life that
// is left, with which they cool from yellow to red. They also veil what is behind, so a heap of them stays orange.
texture tex0

pass
    blend one invsrcalpha
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float near = smoothstep(3.0, 16.0, distance(eye, worldPosition));
            return vec4(color.a, near * (1.0 - smoothstep(0.9, 1.02, color.a)), 0.0, 0.0);
        }
    end
    fragment
        vec4 shade()
        {
            float heat = texture(tex0, uv).r * prepared.x;
            float square = heat * heat;
            return vec4(0.8 * heat + 0.4 * square, 0.12 * heat + 0.7 * square, 0.45 * square * square, 0.75 * heat) * prepared.y;
        }
    end
