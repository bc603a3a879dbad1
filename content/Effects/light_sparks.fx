// Sparks, which give their own light and cool from white to red as their life, the vertex alpha, runs out.
texture tex0

pass
    blend one one
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float life = color.a;
            return vec4(2.6 * life, 1.6 * life * life, 0.9 * life * life * life * life, 1.0);
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
