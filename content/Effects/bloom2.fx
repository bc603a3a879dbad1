// Bloom, first step: turns a small copy of the picture into the glow of its highlights.
texture tex0

// Keep what is bright. The threshold has a soft knee, so a highlight's glow never switches on or off, and
// white counts for more than a pure colour, so a vivid sky stays clear.
pass
    fragment
        vec4 shade()
        {
            vec3 seen = texture(tex0, uv).rgb;
            float peak = max(seen.r, max(seen.g, seen.b));
            float brightness = mix(peak, dot(seen, vec3(0.3, 0.5, 0.2)), 0.35);
            return vec4(seen * smoothstep(0.55, 1.0, brightness), 1.0);
        }
    end

// A nine-texel Gaussian in five filtered reads: across,
pass
    fragment
        vec4 shade()
        {
            vec2 texel = vec2(1.0, 0.0) / vec2(textureSize(tex0, 0));
            return 0.227 * texture(tex0, uv)
                 + 0.316 * (texture(tex0, uv - 1.385 * texel) + texture(tex0, uv + 1.385 * texel))
                 + 0.070 * (texture(tex0, uv - 3.231 * texel) + texture(tex0, uv + 3.231 * texel));
        }
    end

// and down.
pass
    fragment
        vec4 shade()
        {
            vec2 texel = vec2(0.0, 1.0) / vec2(textureSize(tex0, 0));
            return 0.227 * texture(tex0, uv)
                 + 0.316 * (texture(tex0, uv - 1.385 * texel) + texture(tex0, uv + 1.385 * texel))
                 + 0.070 * (texture(tex0, uv - 3.231 * texel) + texture(tex0, uv + 3.231 * texel));
        }
    end

// Two rings of reads add a wide, faint halo to that tight glow.
pass
    fragment
        vec3 cross4(vec2 arm)
        {
            vec2 texel = 1.0 / vec2(textureSize(tex0, 0));
            vec2 a = arm * texel;
            vec2 b = vec2(-arm.y, arm.x) * texel;
            return (texture(tex0, uv + a) + texture(tex0, uv - a) +
                    texture(tex0, uv + b) + texture(tex0, uv - b)).rgb;
        }

        vec4 shade()
        {
            vec3 inner = cross4(vec2(3.5, 0.0));
            vec3 outer = cross4(vec2(3.9, 3.9)) + 0.6 * cross4(vec2(7.0, 0.0));
            return vec4(0.34 * texture(tex0, uv).rgb + 0.095 * inner + 0.044 * outer, 1.0);
        }
    end
