#!/usr/bin/env python3
"""Rebuilds the fuzzers' seed corpora from a stand-in server's real answers
and the requests the app sends it.

    fuzz/make-corpus.py build/tools/standin/standin-server

Starts the server on a fresh data folder with a fixed clock, sends one of
each exchange through it as the app's proxy, and writes every request body
and answer, one file each, under fuzz/corpus/<target>/ (old seeds are kept).
"""
import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile
import urllib.request

HERE = pathlib.Path(__file__).resolve().parent
SERVER = "agenda.espacobeleza.example"
WEB = "www.espacobeleza.example"


def body(root, values):
    inner = "".join(f"<{k}>{v}</{k}>" for k, v in values)
    return f"<?xml version=\"1.0\" encoding=\"UTF-8\"?><{root}>{inner}</{root}>".encode()


BOOKING = [("idcliente", "1"), ("nome", "Mariana Oliveira Santos"),
           ("emailcliente", "mariana@espacobeleza.example"), ("nomepro", "Ana Ribeiro"),
           ("idfuncionario", "1"), ("datapronta", "2024-05-16"), ("hora", "10:00"),
           ("tipo", "S"), ("idproduto", "1"), ("nomeproduto", "Corte feminino"),
           ("preco", "80,00"), ("duracao", "50"), ("dominio", "espacobeleza.example"),
           ("cliente", "Espaço Beleza")]
SCRIPTS = [
    ("loggin.php", "root", [("nomeusuario", "demo"), ("senhausuario", "demo123")]),
    ("loggin.php", "root", [("nomeusuario", "demo"), ("senhausuario", "errada")]),
    ("enviasenha.php", "root", [("email", "mariana@espacobeleza.example")]),
    ("profissional.php", "root", [("id", "1")]),
    ("horarios.php", "root", [("funcionario", "1"), ("dataconsulta", "2024-05-16")]),
    ("horaatual.php", "root", []),
    ("parametrosdia.php", "root", [("idfuncionario", "1"), ("dataconsulta", "2024-05-16")]),
    ("listaservicos.php", "root", [("idfuncionario", "1")]),
    ("verificasessao.php", "geral", [("idcliente", "1"), ("idproduto", "1")]),
    ("verificaaagendamento.php", "geral", BOOKING),
    ("gravaagendamento.php", "geral", BOOKING),
    ("cadastro.php", "geral", [("idusuario", "1")]),
    ("consultapontos.php", "root", [("idcliente", "1")]),
    ("consultafidelidade.php", "root", [("idcliente", "1")]),
    ("consultaparametros.php", "root", [("idcliente", "1")]),
    ("fotosanteriores.php", "root", [("id", "1")]),
    ("cancelaagenda.php", "geral", [("id", "1"), ("datadodia", "2024-05-16")]),
    ("loggin.php", "geral", []),
]


def save(target, data):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()[:16]).write_bytes(data)


def main():
    server = sys.argv[1]
    with tempfile.TemporaryDirectory() as data:
        proc = subprocess.Popen([server, "--port", "0", "--data", data,
                                 "--clock", "2024-05-15 10:00"], stdout=subprocess.PIPE)
        try:
            port = int(re.match(rb"listening on (\d+)", proc.stdout.readline()).group(1))
            proxy = urllib.request.ProxyHandler({"http": f"http://127.0.0.1:{port}"})
            opener = urllib.request.build_opener(proxy)

            def send(url, payload=None, content_type="text/xml"):
                request = urllib.request.Request(url, data=payload)
                if payload is not None:
                    request.add_header("Content-Type", content_type)
                try:
                    with opener.open(request, timeout=10) as answer:
                        return answer.read()
                except urllib.error.HTTPError as error:
                    return error.read()

            save("config_text", send(f"http://{WEB}/sistema/config.txt"))
            for name, root, values in SCRIPTS:
                payload = body(root, values)
                save("xml_request", payload)
                answer = send(f"http://{SERVER}/sistema/php/{name}", payload)
                save("record_answer", answer)
                save("rowlist_answer", answer)
            boundary = b"boundary_.oOo._MTIzNDU2Nzg5MA=="
            form = (b"--" + boundary + b"\r\nContent-Type: image/jpeg\r\n"
                    b"Content-Disposition: form-data; name=\"Filedata\"; filename=\"foto.jpg\""
                    b"\r\n\r\n\xff\xd8\xff\xe0\x00\x10JFIF\x00\xff\xd9\r\n--" + boundary + b"--\r\n")
            content_type = b"multipart/form-data; boundary=\"" + boundary + b"\""
            save("multipart_form", content_type + b"\n" + form)
            answer = send(f"http://{SERVER}/sistema/php/upload2.php?caminho=1", form,
                          content_type.decode())
            save("record_answer", answer)
        finally:
            proc.terminate()
            proc.wait()
    # The desktop's notification launch: "--push" then key=value arguments, NUL apart.
    save("launch_message", b"--push\0mensagem=Seu hor\xc3\xa1rio foi confirmado\0titulo=Espa\xc3\xa7o")
    save("launch_message", b"--push\0mensagem=Oi\0--outra\0a=b")
    save("launch_message", b"--push")


if __name__ == "__main__":
    main()
