// A burning chip of a meteor, which cools and crumbles away as its vertex alpha falls. See rock.fx.
texture tex0

pass
    fragment
        vec4 shade()
        {
            vec3 stone = texture(tex0, uv * 0.5).rgb;
            if (color.a * 2.5 <= stone.b + 0.01)
                discard;

            vec3 light = ambient + 0.2 + sunColor * max(dot(normalize(worldNormal), toSun), 0.0);
            float heat = (stone.g + 0.06) * uv2.x * color.a;
            return vec4(vec3(0.3, 0.26, 0.24) * stone.r * light + vec3(1.7, 0.6 * heat, 0.15 * heat * heat) * heat, 1.0);
        }
    end
