// A spreading ring, faded by the vertex alpha. It goes on being drawn long after it has faded.
texture tex0

pass
    blend one invsrccolor
    address wrap
    filter linear
    vertex
        vec4 prepare()
        {
            return vec4(color.a);
        }
    end
    fragment
        vec4 shade()
        {
            if (prepared.a <= 0.0)
                discard;
            return texture(tex0, uv) * prepared;
        }
    end
