// Sharpen, second step: pushes each pixel away from its softened self, but never so far that an edge rings.
texture tex0 // the picture
texture tex1 // its softened copy

pass
    fragment
        vec4 shade()
        {
            ivec2 pixel = ivec2(gl_FragCoord.xy);
            vec3 picture = texelFetch(tex0, pixel, 0).rgb;
            vec3 detail = picture - texelFetch(tex1, pixel, 0).rgb;
            return vec4(picture + clamp(0.7 * detail, -0.08, 0.08), 1.0);
        }
    end
