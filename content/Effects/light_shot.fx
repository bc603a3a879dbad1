// The glow of a bolt or a rocket. Near the eye it draws in toward its middle, so that it hides nothing. It
// fills only the room that is left below white, and a volley does not run together into one blot.
texture tex0

pass
    blend one invsrccolor
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float depth = (view * vec4(worldPosition, 1.0)).z;
            float shrink = clamp(22.0 / max(depth, 0.1), 1.0, 6.0);
            return vec4(0.5 + (uv - 0.5) * shrink, 0.0, 0.0);
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, prepared.xy);
        }
    end
