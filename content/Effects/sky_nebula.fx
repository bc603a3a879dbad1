// The sky itself. It is drawn after the planets, which spare it the pixels they cover.
texture tex0

pass
    cull none
    depthwrite off
    address clamp
    filter linear
    fragment
        // It is never seen much smaller than it is painted, so choosing a mip level would be wasted work.
        vec4 shade()
        {
            return textureLod(tex0, uv, 0.0);
        }
    end
