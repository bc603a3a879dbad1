// The wake of the player's rockets: blue while it is fresh, then a haze in the sun's light, which the vertex
// colour holds at half strength. It starts clear of the eye, so that a launch hides nothing.
texture tex0

pass
    blend one one
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float life = color.a;
            float near = smoothstep(3.0, 16.0, distance(eye, worldPosition));
            return vec4(mix(0.35 * color.rgb, vec3(0.14, 0.3, 0.55), life * life) * 0.6 * life * near, 1.0);
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
