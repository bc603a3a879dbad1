// Painted metal. The texture holds shading, wear and windows in red, green and blue. Each vertex brings:
//   color.rgb  the paint, or the colour of a glow
//   color.a    the heat of a glow, white at 1; 0 on all that does not glow
//   uv2.x      half the light from the ship's own lamps, as the number 0xRRGGBB
//   uv2.y      1 on decks with windows, -1 on polished metal and glass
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
            vec3 rim = (vec3(0.22, 0.26, 0.34) + ambient * 0.5) * grazing * grazing * grazing * plating.r;

            // Polished metal mirrors a made-up sky: a bright band, as of a galaxy seen edge-on.
            float band = max(1.0 - 2.2 * abs(dot(reflect(-toEye, normal), toSun) - 0.25), 0.0);
            rim += (color.rgb * 0.7 + 0.06) * band * band * polish;

            vec3 windows = vec3(1.7, 1.45, 1.0) * plating.b * max(uv2.y, 0.0);
            float white = max(color.a * 2.0 - 0.85, 0.0);
            vec3 glow = color.rgb * color.a * (1.4 + plating.r) + white * white * 0.9;
            vec3 metal = paint * light + sunColor * gleam * (color.rgb + 0.4) + rim + windows;
            return vec4(color.a > 0.05 ? glow : metal, 1.0);
        }
    end
    vertex
        vec4 prepare()
        {
            vec3 lamps = vec3((ivec3(uv2.x) >> ivec3(16, 8, 0)) & 255) / 127.5;
            // Where the sun does not reach, a lamp above the viewer's left shoulder does, or a shaded ship
            // would be a flat patch as dark as the nebula.
            float shaded = 1.0 - smoothstep(0.0, 0.7, dot(worldNormal, toSun));
            float key = max(dot(mat3(view) * worldNormal, vec3(-0.45, 0.75, -0.48)), 0.0);
            float fill = 0.1 + 0.8 * shaded * key + 0.16 * smoothstep(30.0, 200.0, distance(eye, worldPosition));
            // Flashes are white, and come by the handful. At full strength they would bleach the paint.
            vec3 flashes = pointLightsAt(worldPosition, worldNormal) * vec3(0.42, 0.3, 0.2);
            return vec4(ambient * 0.6 + fill + lamps * 1.5 + flashes, 1.0);
        }
    end
