// The glow round a lamp, drawn on a ball so that it looks the same from every side: the more squarely the ball
// faces the eye, the nearer to the middle of the picture. Red is the glow and green its white core.
// A halo with a vertex alpha of 0 is a beacon: fainter, and gone by the time its ship can be made out.
texture tex0

pass
    blend one one
    cull back
    fragment
        vec4 shade()
        {
            float facing = max(dot(normalize(worldNormal), normalize(eye - worldPosition)), 0.0);
            float outward = sqrt(max(1.0 - facing * facing, 0.0));
            vec2 spot = textureLod(tex0, vec2(0.5 + outward * 0.49, 0.5), 0.0).rg;
            return vec4((color.rgb * spot.r + spot.g * 0.3) * prepared.x, 1.0);
        }
    end
    vertex
        vec4 prepare()
        {
            return vec4(max(color.a, 0.55 * smoothstep(70.0, 240.0, distance(eye, worldPosition))));
        }
    end
