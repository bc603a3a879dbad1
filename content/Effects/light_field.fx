// A force field round the player: bright at its rim, faint where it is looked through, and clear at the poles,
// where its pattern crowds. Only the far side is drawn, which serves from inside and from outside alike.
texture tex0

pass
    blend one one
    cull front
    address wrap
    filter linear
    vertex
        vec4 prepare()
        {
            float rim = 1.0 - abs(dot(worldNormal, normalize(eye - worldPosition)));
            float pole = smoothstep(0.8, 0.98, abs(normalize(localPosition).x));
            vec3 seen = normalize((view * vec4(worldPosition, 1.0)).xyz);
            float aside = smoothstep(0.15, 0.7, length(seen.xy));
            return vec4(color.a * (0.04 + 0.3 * aside + 1.3 * rim * rim) * (1.0 - pole));
        }
    end
    fragment
        vec4 shade()
        {
            // The same for the whole field, so the read below keeps its neighbours.
            if (color.a <= 0.0)
                discard;
            return texture(tex0, uv) * prepared;
        }
    end
