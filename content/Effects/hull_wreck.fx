// A piece torn from a hull. It is eaten away from the outside in as its vertex alpha falls, and glows along the
// edge. uv2.x is 1 over its radius and uv2.y the brightness of its paint; the texture is that of hull.fx.
texture tex0

pass
    cull none
    vertex
        // How much is left. A piece that drifts up to the eye burns down early, so that it hides little.
        vec4 prepare()
        {
            float room = distance(eye, world[3].xyz);
            return vec4(min(color.a * 1.6, mix(0.4, 1.0, smoothstep(4.0, 22.0, room))));
        }
    end
    fragment
        vec4 shade()
        {
            vec2 plating = texture(tex0, uv).rg;
            float left = prepared.x * 1.3 - length(localPosition) * uv2.x - plating.g * 0.6;
            if (left < 0.0)
                discard;

            vec3 normal = normalize(worldNormal);
            float facing = dot(normal, normalize(eye - worldPosition));
            float sunward = max(dot(normal, toSun) * sign(facing), 0.0);
            vec3 light = ambient * 0.6 + 0.2 + 0.45 * abs(facing) + sunColor * sunward;
            float paint = uv2.y * plating.r * (facing > 0.0 ? 1.6 : 0.7) * smoothstep(-0.1, 0.35, left);

            float heat = max(1.0 - left * 7.0, 0.0);
            return vec4(paint * light + vec3(1.6, 0.75 * heat, 0.3 * heat * heat) * heat * heat, 1.0);
        }
    end
