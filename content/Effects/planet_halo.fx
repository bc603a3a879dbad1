// The air around a planet's limb, where uv.y is 0; it has thinned to nothing at 1. On the limb it is
// opaque, which hides the steps of the globe's outline.
texture tex0

pass
    blend one invsrcalpha
    depthtest off
    vertex
        // Air glows most where the sun shines through it toward the eye.
        vec4 prepare()
        {
            float lit = smoothstep(-0.35, 0.45, dot(worldNormal, toSun));
            float against = max(dot(normalize(worldPosition - eye), toSun), 0.0);
            return vec4(color.rgb * (0.17 + lit * (0.8 + 0.4 * against)), 1.0);
        }
    end
    fragment
        vec4 shade()
        {
            float thin = 1.0 - clamp(uv.y, 0.0, 1.0);
            float wide = thin * thin * thin;
            float dense = wide * wide * wide * wide;
            float inside = smoothstep(-0.11, 0.0, uv.y);
            return vec4(prepared.rgb * (0.3 * wide + 0.7 * dense), dense) * inside;
        }
    end
