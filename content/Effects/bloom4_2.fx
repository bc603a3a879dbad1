// Sharpen, first step, for a screen of any size: as bloom4.fx.
texture tex0

pass
    fragment
        vec4 shade()
        {
            vec2 corner = 0.5 / vec2(textureSize(tex0, 0));
            return 0.5 * (texture(tex0, uv - corner) + texture(tex0, uv + corner));
        }
    end
