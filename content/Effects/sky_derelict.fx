// A wreck far away: sunlit, and a little veiled by the nebula so that it stays in the background.
texture tex0

pass
    vertex
        vec4 prepare()
        {
            float facing = dot(worldNormal, normalize(eye - worldPosition));
            return vec4(color.rgb * (ambient * (0.05 + 0.6 * facing * facing) + sunColor * max(dot(worldNormal, toSun), 0.0)), 1.0);
        }
    end
    fragment
        vec4 shade()
        {
            return vec4(texture(tex0, uv).rgb * prepared.rgb + ambient * 0.08, 1.0);
        }
    end
