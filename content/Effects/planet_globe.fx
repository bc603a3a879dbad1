// A planet or moon: a unit sphere with its +x toward the eye. The vertex colour is that of its air.
// tex0 is the ground and clouds, tex1 the slopes along y and z and the gloss, tex2 lamps and lava.
texture tex0
texture tex1
texture tex2

pass
    address clamp
    filter linear
    vertex
        // The way to the sun in the globe's own axes, and how squarely the eye sees this point.
        vec4 prepare()
        {
            return vec4(normalize(toSun * mat3(world)), dot(worldNormal, normalize(eye - worldPosition)));
        }
    end
    fragment
        vec4 shade()
        {
            vec3 ground = texture(tex0, uv).rgb;
            vec3 relief = texture(tex1, uv).rgb;
            vec3 glow = texture(tex2, uv).rgb;

            float sunHeight = dot(localPosition, prepared.xyz);
            float day = smoothstep(-0.12, 0.25, sunHeight);
            float lit = max(sunHeight + 0.08 + dot(relief.xy * 2.0 - 1.0, prepared.yz), 0.0);
            vec3 sunlight = sunColor * mix(vec3(1.0, 0.62, 0.42), vec3(1.0), day) * sqrt(lit) * day;

            float glint = max(dot(localPosition, normalize(prepared.xyz + vec3(1.4, 0.0, 0.0) - 0.5 * localPosition)), 0.0);
            glint = 1.0 / (1.0 + 90.0 * (1.0 - glint));
            vec3 surface = (ground + 0.55 * relief.b * glint * glint) * sunlight + ground * ambient * 0.3;

            float slant = 1.0 - clamp(prepared.w, 0.0, 1.0);
            float haze = 0.05 + 0.85 * slant * slant * slant;
            vec3 air = color.rgb * haze * (0.1 + 0.9 * smoothstep(-0.3, 0.45, sunHeight));
            // Lamps are dim and go out by day; lava, which has no blue in it, stays.
            glow *= 1.0 - day * clamp(0.15 + 2.4 * glow.b / (glow.r + 0.01), 0.0, 1.0);
            return vec4((surface + glow) * (1.0 - air) + air, 1.0);
        }
    end
