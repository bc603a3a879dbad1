// A planet or moon: a unit sphere with its +x toward the eye. The vertex colour is that of its air.
// tex0 is the ground and clouds. tex1 has the slopes along y and z in red and green; its blue is gloss below a
// quarter and glow above it: of lamps, which go out by day, where uv2.x is 1, and of lava where it is 0.
texture tex0
texture tex1

pass
    address clamp
    filter linear
    vertex
        // The sun's y and z in the globe's own axes, its glint, and the haze, which thickens toward the limb.
        vec4 prepare()
        {
            vec3 toEye = normalize(eye - worldPosition);
            float glint = 1.0 / (1.0 + 60.0 * (1.0 - dot(worldNormal, normalize(toSun + toEye))));
            float slant = 1.0 - max(dot(worldNormal, toEye), 0.0);
            float haze = 0.06 + 0.8 * slant * slant * slant;
            haze *= 0.14 + 0.86 * smoothstep(-0.3, 0.5, dot(worldNormal, toSun));
            vec3 sunward = toSun * mat3(world); // zero under a sky without a sun
            return vec4(sunward.yz / max(length(sunward), 1e-6), glint, haze);
        }
    end
    fragment
        vec4 shade()
        {
            vec3 ground = texture(tex0, uv).rgb;
            vec3 relief = texture(tex1, uv).rgb;

            // The day side stays well short of white, so that shots show against it.
            float sunHeight = dot(worldNormal, toSun);
            float day = smoothstep(-0.14, 0.22, sunHeight);
            float lit = max(sunHeight + 0.14 + dot(relief.xy * 2.0 - 1.0, prepared.xy), 0.0);
            vec3 sunlight = sunColor * mix(vec3(1.0, 0.6, 0.42), vec3(1.0), day) * (day * lit / (0.5 + 0.85 * lit));
            float glint = max(0.55 - 2.4 * relief.b, 0.0) * prepared.z * prepared.z;

            float heat = max(relief.b * 1.4 - 0.38, 0.0) * (1.0 - day * max(uv2.x, 0.12));
            vec3 glow = heat * mix(vec3(1.35, 0.1 + 0.75 * heat, 0.35 * heat * heat), vec3(1.25, 0.92, 0.52), uv2.x);

            vec3 surface = (ground + glint) * sunlight + ground * ambient * 0.2 + glow;
            vec3 air = color.rgb * prepared.w;
            return vec4(surface * (1.0 - air) + air, 1.0);
        }
    end
