// Burning particles. They give their own light, so of the vertex colour only the alpha counts: the life that
// is left, with which they cool from yellow to red.
texture tex0

pass
    blend one one
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float near = smoothstep(1.0, 8.0, distance(eye, worldPosition));
            return vec4(color.a, near * (1.0 - smoothstep(0.9, 1.02, color.a)), 0.0, 0.0);
        }
    end
    fragment
        vec4 shade()
        {
            float heat = texture(tex0, uv).r * prepared.x;
            float square = heat * heat;
            return vec4(vec3(0.95 * heat, 0.62 * square, 0.3 * square * square) * prepared.y, 1.0);
        }
    end
