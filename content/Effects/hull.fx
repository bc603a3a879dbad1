// Painted metal. The vertex colour is the paint; uv2.x is 1 where it glows, and uv2.y is 1 on decks with
// windows and -1 on polished metal and glass. The texture holds shading, wear and windows in red, green and blue.
texture tex0

pass
    fragment
        vec4 shade()
        {
            vec3 plating = texture(tex0, uv).rgb;
            vec3 normal = normalize(worldNormal);
            vec3 toEye = normalize(eye - worldPosition);
            float polish = max(-uv2.y, 0.0);
            float facing = max(dot(normal, toEye), 0.0);
            float sunward = dot(normal, toSun);

            vec3 paint = color.rgb * mix(plating.r * 1.25, 0.8, polish * 0.8);
            vec3 light = prepared.rgb + sunColor * max(sunward, 0.0) + vec3(0.30, 0.33, 0.40) * facing;

            // A cheap stand-in for a power: tight on glass, broad on paint.
            float mirror = max(dot(normal, normalize(toSun + toEye)), 0.0);
            float gleam = mirror / (mix(40.0, 120.0, polish) * (1.0 - mirror) + 1.0);
            gleam *= gleam * step(0.0, sunward) * mix(plating.r * plating.g * 1.6, 1.2, polish);

            // Edges catch the light of the sky, which parts a hull from the dark behind it.
            float grazing = 1.0 - facing;
            vec3 rim = (vec3(0.14, 0.18, 0.26) + ambient * 0.3) * grazing * grazing * grazing * plating.r;

            vec3 windows = vec3(1.25, 1.05, 0.7) * plating.b * max(uv2.y, 0.0);
            vec3 glow = color.rgb * (0.85 + 0.5 * plating.r) + 0.3 * facing * facing;
            return vec4(mix(paint * light + sunColor * gleam + rim + windows, glow, uv2.x), 1.0);
        }
    end
    vertex
        vec4 prepare()
        {
            return vec4(ambient * 0.6 + 0.1 + pointLightsAt(worldPosition, normalize(worldNormal)), 1.0);
        }
    end
