// Bloom, second step: the picture plus its glow. The glow fills only the room that is left below white, so
// bright surfaces keep their detail, and takes just a hint of the warm vertex colour, so blue stays blue.
texture tex0 // the glow
texture tex1 // the picture

pass
    vertex
        vec4 prepare()
        {
            return 1.15 * mix(vec4(1.0), color, 0.3);
        }
    end
    fragment
        vec4 shade()
        {
            vec3 glow = texture(tex0, uv).rgb * prepared.rgb;
            vec3 picture = texelFetch(tex1, ivec2(gl_FragCoord.xy), 0).rgb;
            return vec4(picture + glow * (1.0 - picture), 1.0);
        }
    end
