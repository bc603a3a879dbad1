// A flame made of crossed blades and discs, each of which fades out before it is seen edge-on.
texture tex0

pass
    blend one invsrccolor
    address clamp
    filter linear
    vertex
        vec4 prepare()
        {
            float facing = abs(dot(worldNormal, normalize(eye - worldPosition)));
            return vec4(0.85 * smoothstep(0.05, 0.9, facing));
        }
    end
    fragment
        vec4 shade()
        {
            return texture(tex0, uv) * prepared;
        }
    end
