// The puffs of a volume cloud, whose vertex colour carries their lighting. They glow in the hue of the ambient
// light, which is the nebula's, and whiten only where they are thick. Being soft, they need one mip level.
texture tex0

pass
    blend one one
    depthwrite off
    cull none
    filter linear
    vertex
        vec4 prepare()
        {
            float high = max(ambient.r, max(ambient.g, ambient.b));
            float low = min(ambient.r, min(ambient.g, ambient.b));
            vec3 hue = (ambient - low) / max(high - low, 0.001);
            return vec4(0.06 + 0.94 * hue, 1.0) * (0.5 + 0.9 * color.g);
        }
    end
    fragment
        vec4 shade()
        {
            float thickness = texture(tex0, uv).r;
            return vec4(prepared.rgb * thickness + prepared.a * thickness * thickness, 1.0);
        }
    end
