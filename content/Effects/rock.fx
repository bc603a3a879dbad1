// Stone. uv2.x is the heat in its cracks and uv2.y darkens its hollows. The texture holds shading, cracks and
// rust in red, green and blue.
texture tex0

pass
    fragment
        vec4 shade()
        {
            vec3 stone = texture(tex0, uv).rgb;
            vec3 tint = mix(vec3(0.44, 0.44, 0.47), vec3(0.52, 0.42, 0.34), stone.b) * stone.r * uv2.y * (1.0 - 0.4 * uv2.x);
            float sunward = max(dot(normalize(worldNormal), toSun) + (stone.r - 0.55) * 0.5, 0.0);
            float heat = stone.g * uv2.x;
            vec3 embers = vec3(1.7, 0.75 * heat, 0.2 * heat * heat) * heat;
            return vec4(tint * (prepared.rgb + sunColor * sunward * 1.2) + embers, 1.0);
        }
    end
    vertex
        vec4 prepare()
        {
            vec3 normal = normalize(worldNormal);
            float facing = max(dot(normal, normalize(eye - worldPosition)), 0.0);
            return vec4(ambient * 0.7 + 0.1 + 0.25 * facing + pointLightsAt(worldPosition, normal), 1.0);
        }
    end
