// The glow round a lamp, drawn on a ball so that it looks the same from every side: the more squarely the ball
// faces the eye, the nearer to the middle of the picture. Red is the glow and green its white core.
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
            return vec4(color.rgb * spot.r * 0.9 + spot.g * 0.45, 1.0);
        }
    end
