// Rings around a unit sphere, which throws its shadow across them.
texture tex0

pass
    blend srcalpha invsrcalpha
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            vec3 sunward = toSun * mat3(world); // zero under a sky without a sun
            return vec4(sunward / max(length(sunward), 1e-6), 0.0);
        }
    end
    fragment
        vec4 shade()
        {
            vec4 ring = texture(tex0, uv);
            float behind = min(dot(localPosition, prepared.xyz), 0.0);
            float lit = smoothstep(0.93, 1.05, dot(localPosition, localPosition) - behind * behind);
            return vec4(ring.rgb * (0.6 * sunColor * lit + 0.35 * ambient), ring.a * 0.92);
        }
    end
