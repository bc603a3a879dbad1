// Stars: each triangle holds a soft spot that ends where uv has length 1.
texture tex0

pass
    blend one one
    cull none
    depthwrite off
    fragment
        vec4 shade()
        {
            float spot = max(1.0 - dot(uv, uv), 0.0);
            spot *= spot;
            return vec4(color.rgb * spot * spot, 1.0);
        }
    end
