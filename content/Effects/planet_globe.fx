// A planet or moon: a unit sphere with its +x toward the eye. The vertex colour is that of its air.
// tex0 is the ground and clouds, tex1 the slopes along y and z and the gloss, tex2 what shines by itself:
// lamps, which go out by day, where uv2.x is 1, and lava where it is 0.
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

            // The day side stays well short of white, so that shots show against it.
            float sunHeight = dot(localPosition, prepared.xyz);
            float day = smoothstep(-0.14, 0.22, sunHeight);
            float lit = max(sunHeight + 0.14 + dot(relief.xy * 2.0 - 1.0, prepared.yz), 0.0);
            vec3 sunlight = sunColor * mix(vec3(1.0, 0.6, 0.42), vec3(1.0), day) * day * lit / (0.5 + 0.85 * lit);

            vec3 halfway = normalize(prepared.xyz + vec3(1.5, 0.0, 0.0) - 0.6 * localPosition);
            float glint = 1.0 / (1.0 + 70.0 * (1.0 - dot(localPosition, halfway)));
            vec3 surface = (ground + 0.6 * relief.b * glint * glint) * sunlight + ground * ambient * 0.2;

            float slant = 1.0 - clamp(prepared.w, 0.0, 1.0);
            float haze = 0.06 + 0.8 * slant * slant * slant;
            vec3 air = color.rgb * haze * (0.12 + 0.88 * smoothstep(-0.3, 0.5, sunHeight));
            glow *= 1.0 - day * max(uv2.x, 0.15);
            return vec4((surface + glow) * (1.0 - air) + air, 1.0);
        }
    end
