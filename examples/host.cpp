// host.cpp - a C++ host of the library's facade, for what the ten C functions do not reach. It
// links the static core (libtavroboleto-core.a) and drives the boleto component itself:
//   - the Unicred SC layout (Unicred titles issued as Bradesco boletos), which no export selects;
//   - the boletos as a PDF that opens only with a password;
//   - the CNAB 400 remittance written into a stream of the host's instead of a file.
//
//   tavro_host_cpp OUTPUT_DIR
//
// Writes OUTPUT_DIR/boletos-senha.pdf (password "tavro") and the remittance bytes the stream took
// as OUTPUT_DIR/remessa-unicred-sc.rem; OUTPUT_DIR is made when missing. Exits with 1 when anything
// failed.
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

// The library's texts are UTF-16; the terminal takes UTF-8.
std::string Utf8(const std::u16string& text) { return ToUtf8(text); }

void DefinirCedente(TZuvoCedente& cedente) {
  // The kind first: the document is validated as a CNPJ or a CPF by it.
  cedente.SetTipoInscricao(TZuvoPessoa::pJuridica);
  cedente.SetCNPJCPF(u"11.222.333/0001-81");
  cedente.SetNome(u"Empresa Exemplo Ltda");
  // Agency and account after the bank: their sizes are the bank's.
  cedente.SetAgencia(u"1234");
  cedente.SetAgenciaDigito(u"5");
  cedente.SetConta(u"12345");
  cedente.SetContaDigito(u"6");
  cedente.SetCodigoCedente(u"9876");
  cedente.SetLogradouro(u"Av. Paulista");
  cedente.SetNumeroRes(u"1000");
  cedente.SetBairro(u"Centro");
  cedente.SetCidade(u"São Paulo");
  cedente.SetUF(u"SP");
  cedente.SetCEP(u"01310-100");
}

void NovoTitulo(TZuvoBoleto& boleto) {
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetDataDocumento(EncodeDate(2024, 3, 1));
  t.SetDataProcessamento(EncodeDate(2024, 3, 1));
  t.SetVencimento(EncodeDate(2024, 4, 10));
  t.SetNumeroDocumento(u"NF-2001");
  t.SetEspecieDoc(u"DM");
  // The wallet before the nosso número: the bank's maximum size may depend on it.
  t.SetCarteira(u"9");
  t.SetNossoNumero(u"123");
  t.SetValorDocumento(Currency::FromCents(123456));
  t.SetPercentualMulta(2);
  t.SetDataMulta(EncodeDate(2024, 4, 11));
  TZuvoSacado& s = t.Sacado();
  s.SetPessoa(TZuvoPessoa::pFisica);
  s.SetNomeSacado(u"José da Silva");
  s.SetCNPJCPF(u"111.444.777-35");
  s.SetLogradouro(u"Rua das Flores");
  s.SetNumero(u"12");
  s.SetBairro(u"Jardim");
  s.SetCidade(u"Campinas");
  s.SetUF(u"SP");
  s.SetCEP(u"13000-000");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_DIR\n";
    return 2;
  }
  // The library takes the regional format of dates and amounts (here the dates printed on the
  // boleto) from the locale the environment names when it is loaded, which for a program linked
  // with it is before main: LC_ALL=C pins the Brazilian dd/mm/yyyy and decimal comma on every
  // machine, so the program sets it and starts itself again.
  if (const char* all = std::getenv("LC_ALL"); all == nullptr || std::string_view(all) != "C") {
    ::setenv("LC_ALL", "C", 1);
    ::execv("/proc/self/exe", argv);
    std::cerr << "cannot start again with LC_ALL=C\n";
    return 1;
  }
  const std::string pasta = argv[1];
  try {
    std::filesystem::create_directories(pasta);
    // The component and its print driver, linked to each other; neither owns the other.
    TZuvoBoleto boleto;
    TZuvoBoletoFCReport impressao;
    boleto.SetZuvoBoletoFC(&impressao);

    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredSC);
    DefinirCedente(boleto.Cedente());
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    // The folder only names the file the stream stands for: nothing is written there.
    boleto.SetDirArqRemessa(FromUtf8(pasta));
    NovoTitulo(boleto);

    TZuvoBanco& banco = boleto.Banco();
    TZuvoTitulo& titulo = boleto.ListadeBoletos()[0];
    const std::u16string codigoBarras = banco.MontarCodigoBarras(titulo);
    const std::u16string linha = banco.MontarLinhaDigitavel(codigoBarras, &titulo);
    std::cout << "bank: " << banco.Numero() << " " << Utf8(banco.Nome()) << "\n"
              << "nosso número: " << Utf8(banco.MontarCampoNossoNumero(titulo)) << "\n"
              << "barcode: " << Utf8(codigoBarras) << "\n"
              << "digitable line: " << Utf8(linha) << "\n";

    // A PDF that opens only with the password (AES-256).
    const std::string pdf = pasta + "/boletos-senha.pdf";
    impressao.SetPdfSenha(u"tavro");
    impressao.SetNomeArquivo(FromUtf8(pdf));
    boleto.GerarPDF();
    std::cout << pdf << ": the boletos, password \"tavro\"\n";

    // The remittance into the host's stream: the bytes a remittance file would hold.
    std::ostringstream remessa;
    const std::u16string nome = boleto.GerarRemessaStream(1, remessa);
    const std::string bytes = remessa.str();
    std::cout << "remittance: " << bytes.size() << " bytes (as a file it would be named "
              << Utf8(nome) << ")\n";
    std::istringstream linhas(bytes);
    for (std::string linha; std::getline(linhas, linha);)
      std::cout << "  " << linha.substr(0, 90) << "...\n";
    const std::string arquivo = pasta + "/remessa-unicred-sc.rem";
    std::ofstream saida(arquivo, std::ios::binary);
    if (!(saida << bytes) || !saida.flush()) {
      std::cerr << "host: cannot write " << arquivo << "\n";
      return 1;
    }
    std::cout << arquivo << ": the remittance\n";
  } catch (const std::exception& e) {
    // The library's failures carry its message, in UTF-8 here.
    std::cerr << "host: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
