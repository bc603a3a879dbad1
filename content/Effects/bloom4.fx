// Sharpen, first step, for a screen of 1024 x 768: a softened copy of the picture. Each read falls on the
// corner between four pixels and so averages them.
texture tex0

pass
    fragment
        vec4 shade()
        {
            const vec2 corner = 0.5 / vec2(1024.0, 768.0);
            return 0.5 * (texture(tex0, uv - corner) + texture(tex0, uv + corner));
        }
    end
